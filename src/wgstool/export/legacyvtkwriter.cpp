// Legacy VTK polydata: every point of the model, then every panel as a quadrilateral, then the
// number of each panel's network as cell data. The counts stand before the lists, so this
// format takes the model's shape from a first reading.
#include <array>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"

namespace wgstool {

namespace {

std::size_t panels(const block& b) {
  return b.lines < 2 || b.perline < 2 ? 0 : (b.lines - 1) * (b.perline - 1);
}

class legacyvtkwriter final : public modelwriter {
 public:
  legacyvtkwriter(const std::string& path, const std::string& title) : file_(path), title_(title) {}

  void shapes(std::span<const block> all) override {
    blocks_.assign(all.begin(), all.end());
    std::size_t points = 0;
    for (const block& b : blocks_) points += b.lines * b.perline;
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
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) writepoint(out, grid.at(l, p));
    }
  }

  void finish() override {
    auto& out = file_.sink();
    std::size_t cells = 0;
    for (const block& b : blocks_) cells += panels(b);
    out.write("POLYGONS " + std::to_string(cells) + " " + std::to_string(5 * cells) + "\n");
    std::size_t first = 0;
    for (const block& b : blocks_) {
      for (std::size_t l = 0; l + 1 < b.lines; ++l) {
        for (std::size_t p = 0; p + 1 < b.perline; ++p) {
          const std::array<corner, 4> k = panelcorners(b, l, p);
          out.write("4 ");
          for (int i = 0; i < 4; ++i) {
            writecount(out, first + k[i].line * b.perline + k[i].point, i == 3 ? '\n' : ' ');
          }
        }
      }
      first += b.lines * b.perline;
    }
    out.write("CELL_DATA " + std::to_string(cells) + "\nSCALARS network int 1\nLOOKUP_TABLE default\n");
    for (const block& b : blocks_) {
      for (std::size_t i = panels(b); i > 0; --i) writecount(out, b.number, '\n');
    }
    file_.commit();
  }

  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
  std::string title_;
  std::vector<block> blocks_;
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
