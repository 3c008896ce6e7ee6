// The output formats of wgstool convert, in one table: the extensions that name a format, the
// line of help that describes it and the function that makes its writer. The extension check,
// the message that lists the known extensions, the choice of writer and the help text of
// convert all read this table and nothing else, and so does the check of which existing files
// an output may replace: each row names how to know a file that its writer wrote.
//
// Adding a format: write its writer in src/wgstool/export/NAMEwriter.cpp (the build takes every
// *writer.cpp of this folder) with a factory of the signature below, declare the factory here
// and add a row to `outputformats`, with the function that knows the header the writer writes
// (see mayreplace.h) and, for a format that begins with counts for the whole model, countsfirst. A second extension of a format is one more word in its
// row's `extensions`. The static_assert below the table rejects a row whose extensions are not
// lower case words that begin with a dot, or an extension that two rows claim.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "wgstool/common/mayreplace.h"
#include "wgstool/export/modelwriter.h"

namespace wgstool {

// Makes the writer of a format for the output at `path`; `title` is the WGS file's title line,
// for the formats that keep one. Throws iofailure when the output cannot be created.
using writerfactory = std::unique_ptr<modelwriter> (*)(const std::string& path,
                                                      const std::string& title);

std::unique_ptr<modelwriter> makevtmwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makevtuwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makelegacyvtkwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makestlwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makeobjwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> makeplot3dwriter(const std::string& path, const std::string& title);
std::unique_ptr<modelwriter> maketecplotwriter(const std::string& path, const std::string& title);
// The .wgs writer writes `title` as the title line; convert gives it wgstooltitle().
std::unique_ptr<modelwriter> makewgswriter(const std::string& path, const std::string& title);

// For each format, whether the first bytes of a file are the header that its writer writes:
// only such a file is replaced without --force. Each is defined beside its writer.
bool ownvtm(std::string_view head);
bool ownvts(std::string_view head);  // a piece in the .vtm's folder
bool ownvtu(std::string_view head);
bool ownlegacyvtk(std::string_view head);
bool ownstl(std::string_view head);
bool ownobj(std::string_view head);
bool ownplot3d(std::string_view head);
bool owntecplot(std::string_view head);
// A WGS file in gridloft's record layout under wgstool's own title line (wgstooltitle() in
// wgswriter.h). gridloft's own files have a title of their own, so they are not wgstool's.
bool ownwgs(std::string_view head);

// The folder of pieces beside an output (a .vtm's): the output's path without the extension.
std::string piecefolder(const std::string& path);

struct outputformat {
  // One or more extensions, lower case with the dot, separated by single spaces: ".dat .tec".
  // An output's extension is compared without regard to case.
  std::string_view extensions;
  // The help's description; a line break starts a further line, indented under the first.
  std::string_view description;
  writerfactory make;
  // Knows the start of a file that this writer wrote; only such a file is replaced without
  // --force.
  ownheader own;
  // For a format with a folder of pieces beside the output (named by the output's path without
  // the extension), knows the start of a piece; nullptr for a format of one file.
  ownheader ownpiece = nullptr;
  // A format that begins with counts for the whole model: its writer gets every block's shape
  // (modelwriter::shapes) from a first reading of the input, so the input is read twice.
  bool countsfirst = false;
  // A format of triangles: its blocks come with their seams (seamplan.h), from a reading of the
  // input of their own.
  bool triangles = false;
};

// In the order that the help and the list of extensions give them.
inline constexpr outputformat outputformats[] = {
    {".vtm",
     "VTK multiblock for ParaView, one structured grid per network in OUT's name\n"
     "without the extension, a folder beside OUT",
     makevtmwriter, ownvtm, ownvts},
    {".vtu", "VTK XML unstructured grid for ParaView, the whole model in one file, two\n"
     "triangles per panel, the network number as cell data",
     makevtuwriter, ownvtu, nullptr, true, true},
    {".vtk", "legacy VTK polydata, two triangles per panel, the network number as cell data",
     makelegacyvtkwriter, ownlegacyvtk, nullptr, true, true},
    {".stl", "binary STL, two triangles per panel, triangles without area left out", makestlwriter,
     ownstl, nullptr, false, true},
    {".obj", "Wavefront OBJ, one object per network, two triangles per panel", makeobjwriter,
     ownobj, nullptr, false, true},
    {".xyz", "Plot3D multi-block grid, formatted", makeplot3dwriter, ownplot3d, nullptr, true},
    {".tec .dat",
     "Tecplot ASCII, one ordered zone per network; .tec keeps the output\n"
     "apart from gridloft's scripts, which are often named .dat",
     maketecplotwriter, owntecplot},
    {".wgs",
     "WGS in gridloft's record layout and number field, headers kept unless an option\n"
     "changes them (a file that gridloft wrote comes out byte for byte as it was,\n"
     "under a title line of wgstool's)",
     makewgswriter, ownwgs},
};

// These read `outputformats` unless given another table (tests give one).

// The format that the extension of `path` names, compared without regard to case; nullptr for
// none, and for a path without an extension.
const outputformat* formatof(const std::string& path, std::span<const outputformat> table = outputformats);

// Every known extension for a message: ".vtm, .vtk, .stl, .obj, .xyz or .dat".
std::string extensionlist(std::span<const outputformat> table = outputformats);

// The lines of convert's help that list the formats, each line ending in a line break:
// "  .vtm   VTK multiblock ...", the descriptions from the tenth column on (or two spaces after
// a longer list of extensions), a format's further lines indented under its description.
std::string formathelp(std::span<const outputformat> table = outputformats);

// Calls `each` with every word of `words`, words separated by single spaces.
template <typename function>
constexpr void eachword(std::string_view words, function each) {
  for (std::size_t start = 0;;) {
    const std::size_t end = words.find(' ', start);
    each(words.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// Whether every row has a factory, a description and extensions that are lower case words
// after a dot, and no extension is claimed twice, in one row or in two.
constexpr bool soundformattable(std::span<const outputformat> table) {
  bool sound = true;
  for (const outputformat& row : table) {
    if (row.make == nullptr || row.own == nullptr || row.description.empty()) sound = false;
    eachword(row.extensions, [&](std::string_view word) {
      if (word.size() < 2 || word[0] != '.') {
        sound = false;
        return;
      }
      for (const char c : word.substr(1)) {
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) sound = false;
      }
      int claims = 0;
      for (const outputformat& other : table) {
        eachword(other.extensions, [&](std::string_view otherword) { claims += otherword == word; });
      }
      if (claims != 1) sound = false;
    });
  }
  return sound;
}

static_assert(soundformattable(outputformats),
              "every extension of outputformats is a lower case word after a dot, in one row");

}  // namespace wgstool
