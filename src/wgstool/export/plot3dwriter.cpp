// Plot3D multi-block grid, formatted: the number of blocks, the dimensions of every block, then
// block after block all its x, then all its y, then all its z, the first index (the point along
// a line) running fastest. Each network is a block of one layer.
#include <string>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"

namespace wgstool {

namespace {

class plot3dwriter final : public modelwriter {
 public:
  explicit plot3dwriter(const std::string& path) : file_(path) {}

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

  void finish() override { file_.commit(); }
  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
};

}  // namespace

// The format has no header to mark it; wgstool's files begin with the count of blocks and then a
// line "I J 1" for each, in whole numbers, as far as the head reaches.
bool ownplot3d(std::string_view head) {
  const auto number = [](std::string_view text) {
    return !text.empty() && text.size() < 20 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  std::vector<std::string_view> lines;  // the whole lines of the head
  for (std::size_t end = head.find('\n'); end != std::string_view::npos; end = head.find('\n')) {
    lines.push_back(head.substr(0, end));
    head.remove_prefix(end + 1);
  }
  if (lines.empty() || !number(lines[0])) return false;
  const std::size_t blocks = std::stoull(std::string(lines[0]));
  if (blocks == 0) return lines.size() == 1 && head.empty();
  if (lines.size() < 2) return false;
  for (std::size_t i = 1; i < lines.size() && i <= blocks; ++i) {
    const std::string_view line = lines[i];
    const std::size_t first = line.find(' ');
    if (first == std::string_view::npos || !number(line.substr(0, first))) return false;
    const std::string_view rest = line.substr(first + 1);
    if (!rest.ends_with(" 1") || !number(rest.substr(0, rest.size() - 2))) return false;
  }
  return true;
}

std::unique_ptr<modelwriter> makeplot3dwriter(const std::string& path, const std::string& /*title*/) {
  return std::make_unique<plot3dwriter>(path);
}

}  // namespace wgstool
