// VTK XML multiblock: a .vtm that names one .vts structured grid per network, the grids in a
// folder named after the .vtm, as ParaView writes them itself. The folder is built under a
// temporary name and put in place whole, just before the .vtm that names its pieces.
#include <filesystem>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/pointtext.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view prolog = "<?xml version=\"1.0\"?>";
constexpr std::string_view multiblockline =
    "<VTKFile type=\"vtkMultiBlockDataSet\" version=\"1.0\" byte_order=\"LittleEndian\">";
constexpr std::string_view gridline =
    "<VTKFile type=\"StructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">";

class vtmwriter final : public modelwriter {
 public:
  explicit vtmwriter(const std::string& path)
      : path_(path), stem_(fs::path(path).stem().string()), folder_(piecefolder(path)) {}

  void write(const block& b, const wgs::network& grid) override {
    const std::string file = stem_ + "_" + std::to_string(entries_.size()) + ".vts";
    entries_.push_back({b.name, stem_ + "/" + file});
    const auto vts = folder_.piece(file);
    auto& out = *vts;
    const std::string extent =
        "0 " + std::to_string(b.perline - 1) + " 0 " + std::to_string(b.lines - 1) + " 0 0";
    out.write(std::string(prolog) + "\n" + std::string(gridline) + "\n"
              "  <StructuredGrid WholeExtent=\"" + extent + "\">\n"
              "    <Piece Extent=\"" + extent + "\">\n"
              "      <Points>\n"
              "        <DataArray type=\"Float32\" NumberOfComponents=\"3\" format=\"ascii\">\n");
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) writepoint(out, grid.at(l, p));
    }
    out.write("        </DataArray>\n"
              "      </Points>\n"
              "    </Piece>\n"
              "  </StructuredGrid>\n"
              "</VTKFile>\n");
    vts->close();
  }

  void finish() override {
    atomicoutput vtm(path_);
    auto& out = vtm.sink();
    out.write(std::string(prolog) + "\n" + std::string(multiblockline) + "\n" +
              "  <vtkMultiBlockDataSet>\n");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      out.write("    <DataSet index=\"" + std::to_string(i) + "\" name=\"" +
                xmlescaped(entries_[i].name) + "\" file=\"" + xmlescaped(entries_[i].file) +
                "\"/>\n");
    }
    out.write("  </vtkMultiBlockDataSet>\n</VTKFile>\n");
    // The .vtm is whole before the folder replaces the earlier one, so that only a failed
    // rename, not a failed write, can part them.
    vtm.complete();
    folder_.commit();
    vtm.commit();
  }

  void discard() override { folder_.abandon(); }

 private:
  struct entry {
    std::string name;
    std::string file;
  };
  std::string path_;
  std::string stem_;
  atomicfolder folder_;
  std::vector<entry> entries_;
};

}  // namespace

bool ownvtm(std::string_view head) {
  return headline(head, 0) == prolog && headline(head, 1) == multiblockline &&
         headline(head, 2) == "  <vtkMultiBlockDataSet>";
}

bool ownvts(std::string_view head) {
  return headline(head, 0) == prolog && headline(head, 1) == gridline;
}

std::unique_ptr<modelwriter> makevtmwriter(const std::string& path, const std::string& /*title*/) {
  return std::make_unique<vtmwriter>(path);
}

}  // namespace wgstool
