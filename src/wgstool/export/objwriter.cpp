// Wavefront OBJ: for every network an object of its points and its panels, each as the two
// triangles that wgs/panelsplit.h makes of it.
// Vertex numbers run on through the whole file, from 1.
#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/export/trianglelist.h"

namespace wgstool {

namespace {

class objwriter final : public modelwriter {
 public:
  objwriter(const std::string& path, const std::string& title) : file_(path) {
    std::string comment = title;
    for (char& c : comment) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    file_.sink().write("# " + comment + "\n");
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    std::string name = b.name;
    for (char& c : name) {
      if (c == ' ' || c == '\t') c = '_';  // a name is one word in OBJ
    }
    out.write("o " + (name.empty() ? "network_" + std::to_string(b.number) : name) + "\n");
    for (std::size_t n = 0; n < blockpointcount(b); ++n) {
      out.write("v ");
      writepoint(out, blockpoint(b, grid, n));
    }
    writetriangles(out, b, grid, first_, "f ");
    first_ += blockpointcount(b);
  }

  void finish() override { file_.commit(); }
  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
  std::size_t first_ = 1;
};

}  // namespace

// A comment line with the title, then nothing, or an object that starts with its points.
bool ownobj(std::string_view head) {
  if (!headline(head, 0).starts_with("# ")) return false;
  const std::size_t end = head.find('\n');
  if (end == std::string_view::npos || end + 1 == head.size()) return true;
  return headline(head, 1).starts_with("o ") && headline(head, 2).starts_with("v ");
}

std::unique_ptr<modelwriter> makeobjwriter(const std::string& path, const std::string& title) {
  return std::make_unique<objwriter>(path, title);
}

}  // namespace wgstool
