// Components from network names.
#include "wgstool/measure/measurenames.h"

#include <gtest/gtest.h>

namespace {

using wgstool::part;

TEST(measurenames, GridloftsSuffixesAndImagesNameTheComponentAndThePartOnAnyFile) {
  // The same names whoever wrote the file: gridloft, weld, convert (with the images that
  // --mirror writes as networks of their own), or another program that keeps gridloft's names.
  struct row {
    const char* name;
    const char* component;
    part role;
    const char* imageof;
    bool imagey;
  };
  const row rows[] = {
      {"WING-INBOARD-UPPER", "WING-INBOARD", part::surface, "", false},
      {"FIN-LOWER ", "FIN", part::surface, "", false},
      {"FIN-TIP(L)", "FIN", part::closing, "", false},
      {"TAIL-TIP(R)", "TAIL", part::closing, "", false},
      {"POD-BASE", "POD", part::closing, "", false},
      {"POD-NOSE", "POD", part::closing, "", false},  // join's closed inlet
      {"FUSELAGE", "FUSELAGE", part::whole, "", false},
      {"-LOWER", "-LOWER", part::surface, "", false},  // a suffix alone names no component
      {"FUSELAGE (image y)", "FUSELAGE", part::whole, "FUSELAGE", true},
      {"FIN-TIP(R) (image z)", "FIN", part::closing, "FIN-TIP(R)", false},
      {"W-UPPER (local image z) (image y)", "W", part::surface, "W-UPPER", true},
      {" (image y)", "(image y)", part::whole, "", false},  // nothing to be an image of
  };
  for (const row& r : rows) {
    const wgstool::partname p = wgstool::componentof(r.name);
    EXPECT_EQ(p.component, r.component) << r.name;
    EXPECT_EQ(p.role, r.role) << r.name;
    EXPECT_EQ(p.imageof, r.imageof) << r.name;
    EXPECT_EQ(p.imagey, r.imagey) << r.name;
  }
}

TEST(measurenames, APieceOfARemadeBodyNamesItsStem) {
  // join names each network of a body it re-makes from the body's first 6 characters (all of a
  // shorter name), the slab's number from the nose and the band's letter; the base's and the
  // nose's further parts B2, N2, ...
  const struct {
    const char* name;
    const char* stem;
  } rows[] = {
      {"FUSELA-1A", "FUSELA"}, {"FUSELA-12C", "FUSELA"}, {"BODY-3D ", "BODY"},
      {"FUSELA-B2", "FUSELA"}, {"POD-N3", "POD"},        {"FUSELA-AB", ""},
      {"FUSELAGE-1A", ""},     {"FUSELA-1a", ""},        {"FUSELA-01A", ""},
      {"FUSELA-B", ""},        {"FUSELA-B0", ""},        {"FUSELAGE-BASE", ""},
      {"-1A", ""},             {"WING-2", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(wgstool::piecestem(r.name), r.stem) << r.name;
}

TEST(measurenames, AWingIsAStemOrAListOfNames) {
  EXPECT_TRUE(wgstool::inwing("WING-INBOARD", "WING"));
  EXPECT_FALSE(wgstool::inwing("TAILPLANE", "WING"));
  EXPECT_TRUE(wgstool::inwing("B", "A, B"));
  EXPECT_FALSE(wgstool::inwing("AB", "A,B"));
  EXPECT_FALSE(wgstool::inwing("A-1", "A,B"));
}

}  // namespace
