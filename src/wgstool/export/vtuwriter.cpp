// VTK XML unstructured grid: the whole model in one .vtu, every panel a quadrilateral, the
// number of its network as cell data, in text. The piece's counts stand first, so this format
// takes the model's shape from a first reading; the panels' lists follow from the shapes alone
// and are written after the points, as the points come.
#include <array>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"

namespace wgstool {

namespace {

constexpr std::string_view prolog = "<?xml version=\"1.0\"?>";
constexpr std::string_view fileline =
    "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">";
constexpr std::string_view gridline = "  <UnstructuredGrid>";
constexpr unsigned vtkquad = 9;  // VTK's cell type of a quadrilateral

std::size_t panels(const block& b) {
  return b.lines < 2 || b.perline < 2 ? 0 : (b.lines - 1) * (b.perline - 1);
}

class vtuwriter final : public modelwriter {
 public:
  explicit vtuwriter(const std::string& path) : file_(path) {}


  void shapes(std::span<const block> all) override {
    blocks_.assign(all.begin(), all.end());
    std::size_t points = 0;
    std::size_t cells = 0;
    for (const block& b : blocks_) {
      points += b.lines * b.perline;
      cells += panels(b);
    }
    file_.sink().write(std::string(prolog) + "\n" + std::string(fileline) + "\n" +
                       std::string(gridline) + "\n"
                       "    <Piece NumberOfPoints=\"" + std::to_string(points) +
                       "\" NumberOfCells=\"" + std::to_string(cells) + "\">\n"
                       "      <Points>\n"
                       "        <DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">\n");
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) writepoint(out, grid.at(l, p));
    }
  }

  void finish() override {
    auto& out = file_.sink();
    out.write("        </DataArray>\n"
              "      </Points>\n"
              "      <Cells>\n"
              "        <DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n");
    std::size_t first = 0;
    for (const block& b : blocks_) {
      for (std::size_t l = 0; l + 1 < b.lines; ++l) {
        for (std::size_t p = 0; p + 1 < b.perline; ++p) {
          const std::array<corner, 4> k = panelcorners(b, l, p);
          for (int i = 0; i < 4; ++i) {
            writecount(out, first + k[i].line * b.perline + k[i].point, i == 3 ? '\n' : ' ');
          }
        }
      }
      first += b.lines * b.perline;
    }
    out.write("        </DataArray>\n"
              "        <DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">\n");
    std::size_t cells = 0;
    for (const block& b : blocks_) {
      for (std::size_t i = panels(b); i > 0; --i) writecount(out, 4 * ++cells, '\n');
    }
    out.write("        </DataArray>\n"
              "        <DataArray type=\"UInt8\" Name=\"types\" format=\"ascii\">\n");
    for (std::size_t i = 0; i < cells; ++i) writecount(out, vtkquad, '\n');
    out.write("        </DataArray>\n"
              "      </Cells>\n"
              "      <CellData Scalars=\"network\">\n"
              "        <DataArray type=\"Int32\" Name=\"network\" format=\"ascii\">\n");
    for (const block& b : blocks_) {
      for (std::size_t i = panels(b); i > 0; --i) writecount(out, b.number, '\n');
    }
    out.write("        </DataArray>\n"
              "      </CellData>\n"
              "    </Piece>\n"
              "  </UnstructuredGrid>\n"
              "</VTKFile>\n");
    file_.commit();
  }

  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
  std::vector<block> blocks_;
};

}  // namespace

bool ownvtu(std::string_view head) {
  return headline(head, 0) == prolog && headline(head, 1) == fileline &&
         headline(head, 2) == gridline;
}

std::unique_ptr<modelwriter> makevtuwriter(const std::string& path, const std::string& /*title*/) {
  return std::make_unique<vtuwriter>(path);
}

}  // namespace wgstool
