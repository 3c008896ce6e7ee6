// Which files wgstool convert and draw may write over, run through the built wgstool: never the
// input, an existing file only when wgstool wrote it (or with --force), and a refused command
// changes nothing. Whether a format's own output is recognised is tested by writing it twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "wgstoolfixture.h"

namespace {

namespace fs = std::filesystem;
using wgstooltest::entries;
using wgstooltest::exampleaircraft;
using wgstooltest::plate;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::wgstool;
using wgstooltest::writefile;

std::string command(const std::string& output) {
  return output.ends_with(".svg") ? "draw " : "convert ";
}

TEST(mayreplace, AnOutputThatIsTheInputIsRefusedEvenWithForce) {
  const std::string input = writefile("model.dat", plate);
  fs::create_hard_link(input, scratch() / "hardlink.dat");
  fs::create_symlink("model.dat", scratch() / "symlink.dat");
  writefile("picture.svg", plate);  // a WGS file may be named anything
  const struct {
    std::string in, out;
  } cases[] = {{"model.dat", "model.dat"},   {"model.dat", "./model.dat"},
               {"model.dat", "hardlink.dat"}, {"model.dat", "symlink.dat"},
               {"symlink.dat", "model.dat"}, {"picture.svg", "picture.svg"}};
  for (const auto& c : cases) {
    for (const char* force : {"", " --force"}) {
      const auto r = wgstool(command(c.out) + c.in + " " + c.out + force);
      EXPECT_EQ(r.status, 2) << c.out << force;
      EXPECT_NE(r.err.find(c.out + " is the same file as the input"), std::string::npos) << r.err;
      EXPECT_EQ(readfile(scratch() / c.in), plate) << c.out << force;
    }
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"hardlink.dat", "model.dat", "picture.svg", "symlink.dat"}));
}

TEST(mayreplace, FilesThatWgstoolDidNotWriteNeedForce) {
  const std::string input = writefile("model.wgs", plate);
  // Each begins as another program's file of that format does, or is no such file at all.
  const struct {
    std::string name, bytes, forcedstart;
  } cases[] = {
      {"wing.dat", "NAME WING\nROWS 8\nWING\n", "TITLE = \"plate\"\n"},
      {"other.tec", "TITLE = \"other\"\nVARIABLES = \"X\", \"Y\"\nZONE I=2\n", "TITLE = \"plate\"\n"},
      {"other.vtk", "# vtk DataFile Version 5.1\nother\nASCII\nDATASET POLYDATA\nPOINTS 0 float\n",
       "# vtk DataFile Version 3.0\nplate\nASCII\n"},
      {"other.stl", "solid other\nendsolid other\n", "binary STL by wgstool: plate"},
      {"other.obj", "# Blender OBJ File\n# www.blender.org\nmtllib other.mtl\no Cube\nv 0 0 0\n",
       "# plate\no P\nv "},
      {"other.xyz", "1\n2 2\n0 1 0 1\n0 0 1 1\n", "1\n2 2 1\n"},
      {"other.vtm", "<?xml version=\"1.0\"?>\n<VTKFile type=\"vtkMultiBlockDataSet\" version=\"1.0\" "
                    "byte_order=\"LittleEndian\" header_type=\"UInt64\">\n  <vtkMultiBlockDataSet>\n",
       "<?xml version=\"1.0\"?>\n<VTKFile type=\"vtkMultiBlockDataSet\" version=\"1.0\" "
       "byte_order=\"LittleEndian\">\n"},
      {"other.vtu", "<?xml version=\"1.0\"?>\n<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" "
                    "byte_order=\"LittleEndian\" header_type=\"UInt64\">\n  <UnstructuredGrid>\n",
       "<?xml version=\"1.0\"?>\n<VTKFile type=\"UnstructuredGrid\" version=\"0.1\" "
       "byte_order=\"LittleEndian\">\n  <UnstructuredGrid>\n"},
      {"other.svg", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg/>\n",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns="},
      {"empty.tec", "", "TITLE = "},
  };
  for (const auto& c : cases) {
    writefile(c.name, c.bytes);
    const auto before = entries();
    const auto refused = wgstool(command(c.name) + input + " " + c.name);
    EXPECT_EQ(refused.status, 2) << c.name;
    EXPECT_NE(refused.err.find("wgstool: " + c.name + " exists and was not written by wgstool " +
                               command(c.name).substr(0, command(c.name).size() - 1) +
                               "; give --force to replace it"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(readfile(scratch() / c.name), c.bytes) << c.name;
    EXPECT_EQ(entries(), before) << c.name << ": nothing made, no folder, no temporary";

    const auto forced = wgstool(command(c.name) + input + " " + c.name + " --force");
    EXPECT_EQ(forced.status, 0) << c.name << forced.err;
    EXPECT_EQ(readfile(scratch() / c.name).rfind(c.forcedstart, 0), 0u) << c.name;
  }
}

TEST(mayreplace, AnOutputOfAnotherCommandIsNotThisCommandsToReplace) {
  const std::string input = writefile("plate.wgs", plate);
  ASSERT_EQ(wgstool("draw plate.wgs jet.svg").status, 0);
  const std::string drawing = readfile(scratch() / "jet.svg");
  const auto refused = wgstool("panair plate.wgs jet.svg --mach 0.5 --alpha 0");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "wgstool: jet.svg exists and was not written by wgstool panair; give "
                         "--force to replace it\nTry 'wgstool panair --help'.\n");
  EXPECT_EQ(readfile(scratch() / "jet.svg"), drawing);
}

TEST(mayreplace, EarlierOutputsOfWgstoolAreReplacedWhole) {
  // First the ten networks of the aircraft, then the one of the plate over them, in every
  // format: no --force needed, and nothing of the aircraft left (the .vtm's folder has one
  // piece, not ten). The reference is the plate written to a name that was free.
  const std::string aircraft = exampleaircraft();
  const std::string input = writefile("plate.wgs", plate);
  for (const std::string e : {"vtm", "vtu", "vtk", "stl", "obj", "xyz", "tec", "dat", "wgs", "svg"}) {
    const std::string out = "model." + e;
    ASSERT_EQ(wgstool(command(out) + aircraft + " " + out).status, 0) << out;
    const auto again = wgstool(command(out) + input + " " + out);
    EXPECT_EQ(again.status, 0) << out << again.err;
    ASSERT_EQ(wgstool(command(out) + input + " fresh." + e).status, 0) << out;
    if (e == "vtm") {
      // The reference names its own folder; the rest must agree.
      std::string expected = readfile(scratch() / ("fresh." + e));
      for (auto at = expected.find("fresh"); at != std::string::npos; at = expected.find("fresh")) {
        expected.replace(at, 5, "model");
      }
      EXPECT_EQ(readfile(scratch() / out), expected);
      std::vector<std::string> pieces;
      for (const auto& entry : fs::directory_iterator(scratch() / "model")) {
        pieces.push_back(entry.path().filename().string());
      }
      EXPECT_EQ(pieces, std::vector<std::string>{"model_0.vts"});
      EXPECT_EQ(readfile(scratch() / "model" / "model_0.vts"), readfile(scratch() / "fresh" / "fresh_0.vts"));
    } else if (e == "wgs") {
      // The title's stamp may be a minute apart.
      EXPECT_TRUE(wgstooltest::haswgstooltitle(readfile(scratch() / out), input));
      EXPECT_EQ(wgstooltest::belowtitle(readfile(scratch() / out)),
                wgstooltest::belowtitle(readfile(scratch() / ("fresh." + e))));
    } else {
      EXPECT_EQ(readfile(scratch() / out), readfile(scratch() / ("fresh." + e))) << out;
    }
  }
}

TEST(mayreplace, AVtmFolderIsReplacedOnlyWhenItHoldsNothingButWgstoolsPieces) {
  const std::string input = writefile("plate.wgs", plate);
  ASSERT_EQ(wgstool("convert plate.wgs model.vtm").status, 0);
  writefile("model/notes.txt", "my notes\n");
  const auto refused = wgstool("convert plate.wgs model.vtm");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("model/notes.txt was not written by wgstool, and the folder model is "
                             "replaced as a whole; give --force"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(readfile(scratch() / "model" / "notes.txt"), "my notes\n");

  // A folder without its .vtm, of someone else's, is not wgstool's to replace either.
  fs::create_directory(scratch() / "theirs");
  writefile("theirs/data.vts", "<?xml version=\"1.0\"?>\n<VTKFile type=\"StructuredGrid\" version=\"1.0\">\n");
  EXPECT_EQ(wgstool("convert plate.wgs theirs.vtm").status, 2);
  EXPECT_FALSE(fs::exists(scratch() / "theirs.vtm"));

  // The input inside the folder that would be replaced: refused even with --force.
  fs::create_directory(scratch() / "inside");
  fs::copy_file(input, scratch() / "inside" / "plate.wgs");
  const auto within = wgstool("convert inside/plate.wgs inside.vtm --force");
  EXPECT_EQ(within.status, 2);
  EXPECT_NE(within.err.find("inside holds the input inside/plate.wgs"), std::string::npos) << within.err;
  EXPECT_EQ(readfile(scratch() / "inside" / "plate.wgs"), plate);

  EXPECT_EQ(wgstool("convert plate.wgs model.vtm --force").status, 0);
  EXPECT_FALSE(fs::exists(scratch() / "model" / "notes.txt"));
}

// gridloft.wgs is in the very layout that wgstool writes, but gridloft wrote it: convert and weld
// leave it alone unless given --force. What they then write is theirs, and is replaced freely.
TEST(mayreplace, GridloftsOwnGeometryFileNeedsForce) {
  const std::string made = exampleaircraft();
  ASSERT_FALSE(made.empty());
  const std::string original = readfile(made);
  ASSERT_TRUE(original.starts_with(" Created by gridloft from wingbody.dat on "));
  writefile("plate.wgs", plate);
  const auto listing = [] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch() / "aircraft")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = listing();
  for (const char* command : {"convert", "weld"}) {
    const auto refused = wgstool(std::string(command) + " plate.wgs aircraft/gridloft.wgs");
    EXPECT_EQ(refused.status, 2) << command;
    EXPECT_EQ(refused.err, "wgstool: aircraft/gridloft.wgs exists and was not written by wgstool " +
                               std::string(command) + "; give --force to replace it\nTry 'wgstool " +
                               command + " --help'.\n")
        << command;
    EXPECT_EQ(readfile(made), original) << command;
    EXPECT_EQ(listing(), before) << command << ": no temporary left";
  }
  const auto forced = wgstool("weld plate.wgs aircraft/gridloft.wgs --force");
  ASSERT_EQ(forced.status, 0) << forced.err;
  EXPECT_TRUE(wgstooltest::haswgstooltitle(readfile(made), "plate.wgs"));
  EXPECT_EQ(wgstooltest::belowtitle(readfile(made)),
            "'P'\n     1     2     2 0    0 0 0   0 0 0   1 1 1    0\n"
            "            0            0            0            1            0            0\n"
            "            0            1            0            1            1            0\n");
  // Now it is wgstool's: each command replaces the other's output without --force.
  EXPECT_EQ(wgstool("convert plate.wgs aircraft/gridloft.wgs").status, 0);
  EXPECT_EQ(wgstool("weld plate.wgs aircraft/gridloft.wgs").status, 0);
  EXPECT_TRUE(wgstooltest::haswgstooltitle(readfile(made), "plate.wgs"));
}

TEST(mayreplace, DrawWritesSvgOnly) {
  const std::string input = writefile("plate.wgs", plate);
  for (const char* out : {"out.png", "out.svg.png", "out", "out.SVGZ"}) {
    const auto r = wgstool(std::string("draw plate.wgs ") + out);
    EXPECT_EQ(r.status, 2) << out;
    EXPECT_NE(r.err.find("SVG only, so its output must end in .svg, not " + std::string(out)),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(scratch() / out)) << out;
  }
  EXPECT_EQ(wgstool("draw plate.wgs out.SVG").status, 0);
}

}  // namespace
