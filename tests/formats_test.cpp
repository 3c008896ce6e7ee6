// The table of convert's output formats: choosing a row by the output's extension, the list
// of extensions and the help made from a table, a format with two extensions, the table's own
// check, and the built wgstool writing every format that the table names.
#include "wgstool/export/formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "wgstoolfixture.h"

namespace {

using wgstool::outputformat;
using wgstool::outputformats;

// Fills the factory column of the hand-made tables below. Lookup, list, help and the table check
// need only a pointer that is not null, so the null writer it returns is never used.
std::unique_ptr<wgstool::modelwriter> nowriter(const std::string&, const std::string&) {
  return nullptr;
}
bool noheader(std::string_view) { return false; }

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, which a plain char can hold.
std::string upper(std::string_view text) {
  std::string u(text);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Compares addresses, not contents, so an extension that led to another row with equal text would
// still fail. "model.tar.STL" also shows that only the last extension counts, and that its case
// does not.
TEST(formats, EveryExtensionOfARowChoosesThatRowInAnyCase) {
  for (const outputformat& row : outputformats) {
    wgstool::eachword(row.extensions, [&](std::string_view word) {
      SCOPED_TRACE(std::string(word));
      EXPECT_EQ(wgstool::formatof("dir/model" + std::string(word)), &row);
      EXPECT_EQ(wgstool::formatof("model.tar" + upper(word)), &row);
    });
  }
  // None of these has a known extension at the end of a file name: "stl" has no dot,
  // "dir.stl/model" has its dot in the folder, ".stl" has no name before the dot and "model." has
  // nothing after it.
  for (const char* path : {"model.foo", "model", "stl", "model.stl.bak", "dir.stl/model", ".stl",
                           "model."}) {
    EXPECT_EQ(wgstool::formatof(path), nullptr) << path;
  }
}

TEST(formats, TheListAndTheHelpOfTheTableAsUsersKnowThem) {
  // Typed out from the help and the message that wgstool gave before it had a table, with
  // Tecplot's .tec, recommended, before .dat.
  EXPECT_EQ(wgstool::extensionlist(), ".vtm, .vtu, .vtk, .stl, .obj, .xyz, .tec, .dat or .wgs");
  // Descriptions start after nine columns, and continuation lines are indented to match. The
  // Tecplot row's two extensions overrun that column, so its text starts two blanks after them and
  // its second line is indented by 14.
  EXPECT_EQ(wgstool::formathelp(),
            "  .vtm   VTK multiblock for ParaView, one structured grid per network in OUT's name\n"
            "         without the extension, a folder beside OUT\n"
            "  .vtu   VTK XML unstructured grid for ParaView, the whole model in one file, two\n"
            "         triangles per panel, the network number as cell data\n"
            "  .vtk   legacy VTK polydata, two triangles per panel, the network number as cell data\n"
            "  .stl   binary STL, two triangles per panel, triangles without area left out\n"
            "  .obj   Wavefront OBJ, one object per network, two triangles per panel\n"
            "  .xyz   Plot3D multi-block grid, formatted\n"
            "  .tec, .dat  Tecplot ASCII, one ordered zone per network; .tec keeps the output\n"
            "              apart from gridloft's scripts, which are often named .dat\n"
            "  .wgs   WGS in gridloft's record layout and number field, headers kept unless an option\n"
            "         changes them (a file that gridloft wrote comes out byte for byte as it was,\n"
            "         under a title line of wgstool's)\n");
}

// A format with two extensions, one whose list is longer than the column of descriptions, and
// a lone one.
constexpr outputformat aliases[] = {
    {".dat .tec", "Tecplot\nsecond line", nowriter, noheader},
    {".longname .ln", "long", nowriter, noheader},
    {".a", "single", nowriter, noheader},
};
// Checked while compiling: the tests below rely on a table that keeps the same rules as the real
// one.
static_assert(wgstool::soundformattable(aliases));

// Passes its own table to the functions that otherwise use outputformats, so these expectations
// stay put when a real format is added. Both extensions of a row must lead to that same row.
TEST(formats, AFormatWithSeveralExtensions) {
  EXPECT_EQ(wgstool::formatof("x.TEC", aliases), &aliases[0]);
  EXPECT_EQ(wgstool::formatof("x.dat", aliases), &aliases[0]);
  EXPECT_EQ(wgstool::formatof("x.ln", aliases), &aliases[1]);
  EXPECT_EQ(wgstool::formatof("x.a", aliases), &aliases[2]);
  EXPECT_EQ(wgstool::formatof("x.da", aliases), nullptr) << "a part of a word is no extension";
  EXPECT_EQ(wgstool::extensionlist(aliases), ".dat, .tec, .longname, .ln or .a");
  // The lone ".a" is padded to the nine-column start, while the longer lists push their
  // descriptions right, each row by itself: rows are not aligned with one another.
  EXPECT_EQ(wgstool::formathelp(aliases),
            "  .dat, .tec  Tecplot\n"
            "              second line\n"
            "  .longname, .ln  long\n"
            "  .a     single\n");
}

// The check the header runs over the table, on tables it must refuse.
constexpr outputformat twiceinarow[] = {{".dat .dat", "x", nowriter, noheader}};
// An extension must be unique over the whole table, not just within its row, or one name would fit
// two formats.
constexpr outputformat twiceintworows[] = {{".dat", "x", nowriter, noheader}, {".stl .dat", "y", nowriter, noheader}};
// Extensions are stored in lower case; the any-case matching is the lookup's work, not the
// table's.
constexpr outputformat uppercase[] = {{".STL", "x", nowriter, noheader}};
constexpr outputformat nodot[] = {{"stl", "x", nowriter, noheader}};
// A dot alone would claim names such as "model.", which must have no format.
constexpr outputformat dotalone[] = {{". .stl", "x", nowriter, noheader}};
// Words are parted by exactly one blank; a second one would leave an empty word between them.
constexpr outputformat twospaces[] = {{".dat  .tec", "x", nowriter, noheader}};
constexpr outputformat nofactory[] = {{".dat", "x", nullptr, noheader}};
constexpr outputformat nodescription[] = {{".dat", "", nowriter, noheader}};
constexpr outputformat noownheader[] = {{".dat", "x", nowriter, nullptr}};
// Each table above breaks a single rule, so each refusal here can be traced to that rule. If the
// check stops enforcing one, this file no longer compiles.
static_assert(!wgstool::soundformattable(twiceinarow));
static_assert(!wgstool::soundformattable(twiceintworows));
static_assert(!wgstool::soundformattable(uppercase));
static_assert(!wgstool::soundformattable(nodot));
static_assert(!wgstool::soundformattable(dotalone));
static_assert(!wgstool::soundformattable(twospaces));
static_assert(!wgstool::soundformattable(nofactory));
static_assert(!wgstool::soundformattable(nodescription));
static_assert(!wgstool::soundformattable(noownheader));

// Runs the built program, so a row that is sound in the table but whose writer fails is caught
// here. The model comes from a gridloft run, and an empty path means that run failed.
TEST(formats, WgstoolWritesEveryFormatOfTheTableAndNamesItInHelpAndMessage) {
  const std::string model = wgstooltest::exampleaircraft();
  ASSERT_FALSE(model.empty()) << "gridloft did not run";
  const auto help = wgstooltest::wgstool("convert --help");
  EXPECT_NE(help.out.find(wgstool::formathelp()), std::string::npos) << help.out;
  const auto unknown = wgstooltest::wgstool("convert " + model + " model.foo");
  EXPECT_EQ(unknown.status, 2);
  // The text searched for runs from "; use " to the line's end, so the list must be complete and
  // close the message.
  EXPECT_NE(unknown.err.find("; use " + wgstool::extensionlist() + "\n"), std::string::npos)
      << unknown.err;
  for (const outputformat& row : outputformats) {
    // Every extension is run, not one per row, so both .tec and .dat are written. The outputs
    // share the stem "model" and differ only in extension.
    wgstool::eachword(row.extensions, [&](std::string_view word) {
      const std::string out = "model" + std::string(word);
      const auto r = wgstooltest::wgstool("convert " + model + " " + out);
      EXPECT_EQ(r.status, 0) << out << ": " << r.err;
      // file_size throws when the file does not exist, so a writer that reports success without
      // writing also fails the test.
      EXPECT_GT(std::filesystem::file_size(wgstooltest::scratch() / out), 0u) << out;
    });
  }
}

}  // namespace
