// VTK XML multiblock: a .vtm that names one .vts structured grid per network, the grids in a
// folder named after the .vtm, as ParaView writes them itself.
#include <filesystem>
#include <system_error>
#include <vector>

#include "geometry/iofailure.h"
#include "wgstool/formats.h"
#include "wgstool/outfile.h"
#include "wgstool/pointtext.h"

namespace wgstool {

namespace {

namespace fs = std::filesystem;

class vtmwriter final : public modelwriter {
 public:
  explicit vtmwriter(const std::string& path)
      : path_(path), stem_(fs::path(path).stem().string()), folder_(fs::path(path).replace_extension()) {
    std::error_code error;
    // A folder that already exists is no error here, so a second run writes into the same one.
    fs::create_directories(folder_, error);
    if (error) throw gridloftutilities::makeiofailure("cannot create", folder_.string(), error.value());
  }

  void write(const block& b, const wgs::network& grid) override {
    // The number is the count of entries before this one is added, so the first grid of wing.vtm
    // is wing_0.vts. It also keeps two networks of the same name in separate files.
    const std::string file = stem_ + "_" + std::to_string(entries_.size()) + ".vts";
    // The path is relative to the .vtm, so that the file and its folder can be moved together.
    entries_.push_back({b.name, stem_ + "/" + file});
    outfile vts((folder_ / file).string());
    // Noted before any point is written, so that discard() also removes a grid whose writing
    // failed halfway.
    written_.push_back(vts.path());
    auto& out = vts.sink();
    // Extents are last indexes, not counts: 3 lines of 5 points give "0 4 0 2 0 0". The first
    // range is the one that runs fastest in VTK's point order, which is why points are the inner
    // loop below.
    const std::string extent =
        "0 " + std::to_string(b.perline - 1) + " 0 " + std::to_string(b.lines - 1) + " 0 0";
    out.write("<?xml version=\"1.0\"?>\n"
              "<VTKFile type=\"StructuredGrid\" version=\"0.1\" byte_order=\"LittleEndian\">\n"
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
    vts.close();
  }

  void finish() override {
    outfile vtm(path_);
    auto& out = vtm.sink();
    out.write("<?xml version=\"1.0\"?>\n"
              "<VTKFile type=\"vtkMultiBlockDataSet\" version=\"1.0\" byte_order=\"LittleEndian\">\n"
              "  <vtkMultiBlockDataSet>\n");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      out.write("    <DataSet index=\"" + std::to_string(i) + "\" name=\"" +
                xmlescaped(entries_[i].name) + "\" file=\"" + xmlescaped(entries_[i].file) +
                "\"/>\n");
    }
    out.write("  </vtkMultiBlockDataSet>\n</VTKFile>\n");
    vtm.close();
  }

  void discard() override {
    for (const std::string& file : written_) std::remove(file.c_str());
    std::error_code ignored;
    fs::remove(folder_, ignored);  // only if it is empty now
  }

 private:
  struct entry {
    std::string name;
    std::string file;
  };
  std::string path_;
  std::string stem_;
  fs::path folder_;
  std::vector<entry> entries_;
  std::vector<std::string> written_;
};

}  // namespace

// Making the writer already creates the folder and throws if it cannot. The title is not written.
std::unique_ptr<modelwriter> makevtmwriter(const std::string& path, const std::string& /*title*/) {
  return std::make_unique<vtmwriter>(path);
}

}  // namespace wgstool
