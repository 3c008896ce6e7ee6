// VTK XML unstructured grid: the whole model in one .vtu, every panel as the two triangles that
// wgs/panelsplit.h makes of it (a reader that split quadrilaterals would split them its own way,
// and its volumes would not be measure's), the number of its network as cell data, in text. The
// piece's counts stand first, so this format takes the model's shape from a first reading; the
// triangles, whose split depends on the points, follow the points, from a third.
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/export/trianglelist.h"

namespace wgstool {

namespace {

constexpr std::string_view prolog = "<?xml version=\"1.0\"?>";
constexpr std::string_view fileline =
    "<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">";
constexpr std::string_view gridline = "  <UnstructuredGrid>";
constexpr unsigned vtktriangle = 5;  // VTK's cell type of a triangle

class vtuwriter final : public modelwriter {
 public:
  explicit vtuwriter(const std::string& path) : file_(path) {}

  void shapes(std::span<const block> all) override {
    blocks_.assign(all.begin(), all.end());
    std::size_t points = 0;
    for (const block& b : blocks_) points += blockpointcount(b);
    file_.sink().write(std::string(prolog) + "\n" + std::string(fileline) + "\n" +
                       std::string(gridline) + "\n"
                       "    <Piece NumberOfPoints=\"" + std::to_string(points) +
                       "\" NumberOfCells=\"" + std::to_string(trianglecount(blocks_)) + "\">\n"
                       "      <Points>\n"
                       "        <DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">\n");
  }

  void write(const block& b, const wgs::network& grid) override {
    auto& out = file_.sink();
    writeblockpoints(out, b, grid);
  }

  void writefaces(const block& b, const wgs::network& grid) override {
    beginfaces();
    writetriangles(file_.sink(), b, grid, first_, "");
    first_ += blockpointcount(b);
  }

  void finish() override {
    beginfaces();
    auto& out = file_.sink();
    const std::size_t cells = trianglecount(blocks_);
    out.write("        </DataArray>\n"
              "        <DataArray type=\"Int64\" Name=\"offsets\" format=\"ascii\">\n");
    for (std::size_t i = 1; i <= cells; ++i) writecount(out, 3 * i, '\n');
    out.write("        </DataArray>\n"
              "        <DataArray type=\"UInt8\" Name=\"types\" format=\"ascii\">\n");
    for (std::size_t i = 0; i < cells; ++i) writecount(out, vtktriangle, '\n');
    out.write("        </DataArray>\n"
              "      </Cells>\n"
              "      <CellData Scalars=\"network\">\n"
              "        <DataArray type=\"Int32\" Name=\"network\" format=\"ascii\">\n");
    writetrianglenetworks(out, blocks_);
    out.write("        </DataArray>\n"
              "      </CellData>\n"
              "    </Piece>\n"
              "  </UnstructuredGrid>\n"
              "</VTKFile>\n");
    file_.commit();
  }

  void discard() override { file_.abandon(); }

 private:
  // Ends the points and opens the list of triangles, once: at the first block's faces, or at
  // the end for a model of no panel.
  void beginfaces() {
    if (facesbegun_) return;
    facesbegun_ = true;
    file_.sink().write("        </DataArray>\n"
                       "      </Points>\n"
                       "      <Cells>\n"
                       "        <DataArray type=\"Int64\" Name=\"connectivity\" format=\"ascii\">\n");
  }


  atomicoutput file_;
  std::vector<block> blocks_;
  bool facesbegun_ = false;
  std::size_t first_ = 0;  // the number of the block's first point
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
