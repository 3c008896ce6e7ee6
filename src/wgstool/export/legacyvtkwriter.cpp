// Legacy VTK polydata: every point of the model, then every panel as the two triangles that
// wgs/panelsplit.h makes of it, then the number of each triangle's network as cell data. The
// counts stand before the lists, so this format takes the model's shape from a first reading,
// and its faces, which follow all the points, from a third.
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/export/trianglelist.h"

namespace wgstool {

namespace {

class legacyvtkwriter final : public modelwriter {
 public:
  legacyvtkwriter(const std::string& path, const std::string& title) : file_(path), title_(title) {}

  void shapes(std::span<const block> all) override {
    blocks_.assign(all.begin(), all.end());
    std::size_t points = 0;
    for (const block& b : blocks_) points += blockpointcount(b);
    auto& out = file_.sink();
    // The title is one line of at most 256 characters.
    std::string title = title_.substr(0, 255);
    for (char& c : title) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    out.write("# vtk DataFile Version 3.0\n" + title + "\nASCII\nDATASET POLYDATA\nPOINTS " +
              std::to_string(points) + " float\n");
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    writeblockpoints(out, b, grid);
  }

  void writefaces(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    if (!facesbegun_) {
      facesbegun_ = true;
      const std::size_t cells = trianglecount(blocks_);
      out.write("POLYGONS " + std::to_string(cells) + " " + std::to_string(4 * cells) + "\n");
    }
    writetriangles(out, b, grid, first_, "3 ");
    first_ += blockpointcount(b);
  }

  void finish() override {
    auto& out = file_.sink();
    const std::size_t cells = trianglecount(blocks_);
    if (!facesbegun_) out.write("POLYGONS 0 0\n");
    out.write("CELL_DATA " + std::to_string(cells) + "\nSCALARS network int 1\nLOOKUP_TABLE default\n");
    writetrianglenetworks(out, blocks_);
    file_.commit();
  }

  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
  std::string title_;

  std::vector<block> blocks_;
  bool facesbegun_ = false;
  std::size_t first_ = 0;  // the number of the block's first point
};

}  // namespace

// The version line, any title, then the lines that say what wgstool writes: polydata in text.
bool ownlegacyvtk(std::string_view head) {
  return headline(head, 0) == "# vtk DataFile Version 3.0" && headline(head, 2) == "ASCII" &&
         headline(head, 3) == "DATASET POLYDATA" && headline(head, 4).starts_with("POINTS ");
}

std::unique_ptr<modelwriter> makelegacyvtkwriter(const std::string& path, const std::string& title) {
  return std::make_unique<legacyvtkwriter>(path, title);
}

}  // namespace wgstool
