// Wing panels: which networks a panel writes, their points in order, and the refusals.
#include "geometry/createwing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "scriptrun.h"

namespace {

using gridlofttest::fields;
using gridlofttest::header;
using gridlofttest::runscript;

// The names of the networks in a geometry file, in order.
std::string networknames(const std::string& wgs) {
  // Names stand between single quotes, so each pass takes one pair and then jumps past the end of
  // that line. This relies on a newline after every closing quote. Each name gets a trailing
  // space, which is why the expected strings below end in one.
  std::string names;
  std::size_t at = 0;
  while ((at = wgs.find('\'', at)) != std::string::npos) {
    const std::size_t end = wgs.find('\'', at + 1);
    names += wgs.substr(at + 1, end - at - 1) + " ";
    at = wgs.find('\n', end) + 1;
  }
  return names;
}

TEST(createwing, DefaultWingIsTheFlatUnitSquare) {
  const auto out = runscript("WING\n");
  EXPECT_EQ(out.console, " Creating wing network named \n");
  // With no thickness at either end only the lower surface is written, and it takes network number
  // 1.
  std::string expected = "'-LOWER'\n" + header(1, 5, 5);
  // Five stations 0.25 apart in y, each with five points from x = 0 to 1. Steps of 0.25 are exact
  // in float, so the text can be compared whole.
  for (int k = 0; k < 5; ++k) {
    const float y = static_cast<float>(k) * 0.25f;
    expected += fields({0, y, 0, 0.25f, y, 0}) + "\n" + fields({0.5f, y, 0, 0.75f, y, 0}) + "\n" +
                fields({1, y, 0}) + "\n";
  }
  EXPECT_EQ(out.wgs, expected);
}

TEST(createwing, ThickTwoStationWing) {
  const auto out = runscript(
      "NAME FIN\nROOTTE 2\nTIPTE 2\nTCROOT 0.1\nTCTIP 0.1\nROWS 2\nCOLS 1\nWING\n");
  EXPECT_EQ(out.console, " Creating wing network named FIN\n");
  // The upper surface runs from trailing to leading edge and the lower one back again.
  // Half-thickness at mid-chord is ratio 0.1 x chord 2 x 0.5 = 0.1.
  const std::string expected =
      "'FIN-UPPER'\n" + header(1, 2, 3) +
      fields({2, 0, 0, 1, 0, 0.1f}) + "\n" + fields({0, 0, 0}) + "\n" +
      fields({2, 1, 0, 1, 1, 0.1f}) + "\n" + fields({0, 1, 0}) + "\n" +
      "'FIN-LOWER'\n" + header(2, 2, 3) +
      fields({0, 0, 0, 1, 0, -0.1f}) + "\n" + fields({2, 0, 0}) + "\n" +
      fields({0, 1, 0, 1, 1, -0.1f}) + "\n" + fields({2, 1, 0}) + "\n";
  EXPECT_EQ(out.wgs, expected);
}

TEST(createwing, WritesTheNetworksItsPanelCalls) {
  // Thickness at either end is enough for both surfaces and the tips asked for, even at the end
  // whose own ratio is 0. A tip is dropped where its chord vanishes: TIPLE 1 meets the trailing
  // edge at 1 and loses the right one, ROOTLE 1 the left.
  const struct {
    const char* script;
    const char* names;
  } cases[] = {
      {"NAME W\nLEFTTIP\nRIGHTTIP\nWING\n", "W-LOWER "},  // thin: no tips
      {"NAME W\nTCROOT 0.1\nLEFTTIP\nRIGHTTIP\nWING\n", "W-UPPER W-LOWER W-TIP(L) W-TIP(R) "},
      {"NAME W\nTCTIP 0.1\nRIGHTTIP\nWING\n", "W-UPPER W-LOWER W-TIP(R) "},
      {"NAME FIN\nTIPY 0\nTIPZ 1\nTCROOT 0.1\nLEFTTIP\nWING\n", "FIN-LOWER FIN-TIP(L) "},  // central
      {"NAME W\nTCROOT 0.1\nTIPLE 1\nLEFTTIP\nRIGHTTIP\nWING\n", "W-UPPER W-LOWER W-TIP(L) "},
      {"NAME W\nTCROOT 0.1\nROOTLE 1\nLEFTTIP\nRIGHTTIP\nWING\n", "W-UPPER W-LOWER W-TIP(R) "},
      {"NAME W\nTCROOT 0.1\nSECT 0\nWING\n", "W-UPPER W-LOWER "},
      {"NAME\nWING\n", "-LOWER "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(networknames(runscript(c.script).wgs), c.names) << c.script;
  }
}

TEST(createwing, TipsCloseTheEndsInZOnly) {
  // The panel rises at 45 degrees, so a displacement along its normal would also move points in y.
  // The tips must keep y = 0 and y = 1 throughout.
  const auto out = runscript(
      "NAME T\nROWS 2\nCOLS 1\nROOTTE 2\nTIPLE 1\nTIPTE 2\nTIPZ 1\nTCROOT 0.1\nTCTIP 0.2\n"
      "LEFTTIP\nRIGHTTIP\nWING\n");
  const std::size_t left = out.wgs.find("'T-TIP(L)'");
  const std::size_t right = out.wgs.find("'T-TIP(R)'");
  ASSERT_NE(left, std::string::npos);
  ASSERT_NE(right, std::string::npos);
  const std::string l = out.wgs.substr(left, right - left);
  // Three lines close the end: one surface, the chord line, the other surface. The left tip goes
  // from +0.1 down to -0.1, the right one upwards, from 0.9 to 1.1.
  EXPECT_EQ(l, "'T-TIP(L)'\n" + header(3, 3, 3) +
                   fields({0, 0, 0, 1, 0, 0.1f}) + "\n" + fields({2, 0, 0}) + "\n" +
                   fields({0, 0, 0, 1, 0, 0}) + "\n" + fields({2, 0, 0}) + "\n" +
                   fields({0, 0, 0, 1, 0, -0.1f}) + "\n" + fields({2, 0, 0}) + "\n");
  // At mid-chord of the tip (chord 1, ratio 0.2) the half-thickness is 0.1, about z = 1.
  EXPECT_EQ(out.wgs.substr(right),
            "'T-TIP(R)'\n" + header(4, 3, 3) +
                fields({1, 1, 1, 1.5f, 1, 0.9f}) + "\n" + fields({2, 1, 1}) + "\n" +
                fields({1, 1, 1, 1.5f, 1, 1}) + "\n" + fields({2, 1, 1}) + "\n" +
                fields({1, 1, 1, 1.5f, 1, 1.1f}) + "\n" + fields({2, 1, 1}) + "\n");
}

TEST(createwing, DisplacesTheSurfacesAlongTheNormal) {
  // A fin on the plane of symmetry, tip above the root: the lower surface lies on +y.
  const auto fin = runscript("ROWS 2\nCOLS 1\nTIPY 0\nTIPZ 1\nTCROOT 0.1\nTCTIP 0.1\nWING\n");
  // Only the lower network is written for this fin, so the match cannot come from an upper
  // surface.
  EXPECT_NE(fin.wgs.find(fields({0.5f, 0.05f, 0})), std::string::npos) << fin.wgs;
  // A tip at smaller y than the root: c = -1 and the upper surface lies below the chord.
  const auto left = runscript("ROWS 2\nCOLS 1\nTIPY -1\nTCROOT 0.1\nTCTIP 0.1\nWING\n");
  EXPECT_NE(left.wgs.find(fields({0.5f, 0, -0.05f})), std::string::npos) << left.wgs;
}

TEST(createwing, BlendsOrdinatesLikeX) {
  const auto out = runscript(
      "ROWS 2\nCOLS 2\nROOTTE 2\nTIPLE 1\nTIPTE 2\nTCROOT 0.1\nTCTIP 0\nWING\n");
  // Mid-span station: x = 0.5*1.5 + 0.5*1 at mid-chord, t = 0.5*0 + 0.5*0.1.
  EXPECT_NE(out.wgs.find(fields({1.25f, 0.5f, 0.05f})), std::string::npos);
}

TEST(createwing, OneRowWingHasLeadingAndTrailingEdgesOnly) {
  const auto out = runscript("ROWS 1\nCOLS 1\nTCROOT 0.1\nWING\n");
  // Both points of a line lie at chord ends, where the thickness is 0, so z stays 0 although the
  // panel counts as thick. Number 2 shows that an upper network came first.
  EXPECT_NE(out.wgs.find("'-LOWER'\n" + header(2, 2, 2) + fields({0, 0, 0, 1, 0, 0}) + "\n"),
            std::string::npos);
}

TEST(createwing, RefusesPanelsItCannotBuild) {
  // Bad interval counts are refused without a message, unlike the missing span below.
  const auto nointervals = runscript("ROWS 0\nWING\nROWS 4\nCOLS -3\nWING\n");
  EXPECT_EQ(nointervals.console, "");
  EXPECT_EQ(nointervals.wgs, "");
  const auto nospan = runscript("NAME Stub  \nTIPY 0\nWING\nBODY\n");
  EXPECT_EQ(nospan.console,
            " Wing Stub not created: root and tip have the same y and z\n"
            " Creating body network named Stub\n");
  // The body gets number 1: a refused wing uses up no network number. The name's trailing blanks
  // are gone too.
  EXPECT_EQ(nospan.wgs.substr(0, 7 + 51), "'Stub'\n" + header(1, 11, 6));
}

TEST(createwing, ClusteredSpacingsReachThePoints) {
  for (const char* spacing : {"IROOT", "ITIP", "ISPAN"}) {
    // The comparison needs every run to start from default parameters, or a spacing set earlier
    // would leak into this one.
    const auto uniform = runscript("WING\n");
    for (const int kind : {2, 3, 4}) {
      const auto clustered = runscript(std::string(spacing) + " " + std::to_string(kind) + "\nWING\n");
      EXPECT_NE(clustered.wgs, uniform.wgs) << spacing << " " << kind;
    }
  }
}

TEST(hypot, ScalesToAvoidOverflow) {
  // Scaling by the larger argument would divide 0 by 0 here unless zero is handled apart.
  EXPECT_EQ(gridloftutilities::hypot(0.0f, -0.0f), 0.0f);
  EXPECT_EQ(gridloftutilities::hypot(3.0f, -4.0f), 5.0f);
  EXPECT_EQ(gridloftutilities::hypot(-2.0f, 0.0f), 2.0f);
  // The squares, near 1e61, exceed float's limit of about 3.4e38. The tolerance is roughly three
  // units in the last place of 5e30.
  EXPECT_NEAR(gridloftutilities::hypot(3e30f, 4e30f), 5e30f, 1e24f);
  EXPECT_TRUE(std::isinf(gridloftutilities::hypot(std::numeric_limits<float>::infinity(), 1.0f)));
}

}  // namespace
