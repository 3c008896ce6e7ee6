// Plot3D multi-block grid, formatted: the number of blocks, the dimensions of every block, then
// block after block all its x, then all its y, then all its z, the first index (the point along
// a line) running fastest. Each network is a block of one layer.
#include "wgstool/formats.h"
#include "wgstool/outfile.h"
#include "wgstool/pointtext.h"

namespace wgstool {

namespace {

class plot3dwriter final : public modelwriter {
 public:
  explicit plot3dwriter(const std::string& path) : file_(path) {}

  bool wantsshapes() const override { return true; }

  void shapes(std::span<const block> all) override {
    auto& out = file_.sink();
    writecount(out, all.size(), '\n');
    for (const block& b : all) {
      writecount(out, b.perline, ' ');
      writecount(out, b.lines, ' ');
      out.write("1\n");
    }
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    for (int axis = 0; axis < 3; ++axis) {
      std::size_t onthisline = 0;
      for (std::size_t l = 0; l < b.lines; ++l) {
        for (std::size_t p = 0; p < b.perline; ++p) {
          // Six numbers to a text line keep lines short for the readers that want that.
          writereal(out, grid.at(l, p)[axis], ++onthisline == 6 ? '\n' : ' ');
          if (onthisline == 6) onthisline = 0;
        }
      }
      if (onthisline != 0) out.put('\n');
    }
  }

  void finish() override { file_.close(); }
  void discard() override { file_.discard(); }

 private:
  outfile file_;
};

}  // namespace

std::unique_ptr<modelwriter> makeplot3dwriter(const std::string& path, const std::string& /*title*/) {
  return std::make_unique<plot3dwriter>(path);
}

}  // namespace wgstool
