// The gap at a crank, checked against what gridloft itself writes for the two panels: the
// script is run through the interpreter into memory and the geometry file read back with the WGS
// reader, and the tip line of the inner panel's surfaces is measured against the root line of
// the outer panel's.
#include "wgstool/lint/crankgap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scriptrun.h"
#include "wgs/linesource.h"
#include "wgs/reader.h"

namespace {

// Two panels: the inner one given in full, then SHIFT and the outer one's tip.
std::string twopanels(const std::string& inner, const std::string& outer) {
  return inner + "WING\nSHIFT\n" + outer + "WING\n";
}

struct panels {
  gridloftutilities::geometryparameters inner, outer;
};

// The parameters at each of the two WING lines, by running the first part, then the whole.
panels parametersof(const std::string& inner, const std::string& outer) {
  panels p;
  gridlofttest::runscript(inner + "WING\n");
  p.inner = gridloftutilities::parameters;
  gridlofttest::runscript(twopanels(inner, outer));
  p.outer = gridloftutilities::parameters;
  return p;
}

// The largest distance between the last line of each of the inner panel's networks and the
// first line of the outer panel's network of the same suffix, in the written file.
double writtengap(const std::string& script) {
  const gridlofttest::runoutput out = gridlofttest::runscript(script);
  // The title line is the driver's; the interpreter writes the networks only.
  const std::string file = " title\n" + out.wgs;
  wgs::linesource source("gridloft.wgs", file);
  wgs::reader reader(source, 1);
  std::vector<wgs::network> nets;
  for (wgs::network net; reader.next(net);) nets.push_back(net);
  const std::size_t half = nets.size() / 2;
  double largest = 0;
  for (std::size_t k = 0; k < half; ++k) {
    const wgs::network& inner = nets[k];
    const wgs::network& outer = nets[half + k];
    for (std::size_t i = 0; i < inner.perline(); ++i) {
      const wgs::point3 a = inner.at(inner.lines() - 1, i);
      const wgs::point3 b = outer.at(0, i);
      largest =
          std::max(largest, std::hypot(double{a.x} - b.x, double{a.y} - b.y, double{a.z} - b.z));
    }
  }
  return largest;
}

TEST(crankgap, FortyFiveDegreesOfDihedralOpenTheThicknessTimesTheChordOfTheTwoNormals) {
  // Flat inner panel, outer panel at 45 degrees, unit chords, parabolic arc of ratio 0.1 on
  // three points: the mid-chord half-thickness is 0.1 x 2 x 0.5 x 0.5 = 0.05 and the two normals
  // are 45 degrees apart, so the points stand 0.05 x 2 sin(22.5 degrees) apart.
  const std::string inner = "ROWS 2\nCOLS 1\nTCROOT 0.1\nTCTIP 0.1\nTIPY 1\n";
  const std::string outer = "TIPY 2\nTIPZ 1\n";
  const double byhand = 0.05 * 2 * std::sin(22.5 * 3.14159265358979 / 180);
  const panels p = parametersof(inner, outer);
  EXPECT_NEAR(wgstool::crankgap(p.inner, p.outer), byhand, 1e-6);
  EXPECT_NEAR(writtengap(twopanels(inner, outer)), byhand, 1e-5);
  EXPECT_NEAR(wgstool::dihedraldegrees(p.outer) - wgstool::dihedraldegrees(p.inner), 45.0, 1e-9);
}

TEST(crankgap, AgreesWithTheWrittenGridOnACrankedTransportWing) {
  // The wing of the bundled transport: four-digit sections, cosine spacing, 3.37 then 3.81
  // degrees of dihedral. The file holds 5 significant digits, so about 1e-4 on coordinates of 20.
  const std::string inner =
      "SECT 5\nROWS 16\nCOLS 6\nIROOT 2\nITIP 2\nROOTLE 13.0\nROOTTE 21.5\nROOTY 1.9\nROOTZ -0.9\n"
      "TIPLE 16.6\nTIPTE 21.0\nTIPY 7.0\nTIPZ -0.6\nTCROOT 0.15\nTCTIP 0.12\n";
  const std::string outer =
      "TCROOT 0.12\nTIPLE 23.2\nTIPTE 25.0\nTIPY 17.5\nTIPZ 0.1\nTCTIP 0.10\n";
  const panels p = parametersof(inner, outer);
  const double gap = wgstool::crankgap(p.inner, p.outer);
  EXPECT_NEAR(gap, writtengap(twopanels(inner, outer)), 2e-4);
  // Thickness about 0.12 x 4.4 / 2 turned through the 0.45 degrees between the normals.
  EXPECT_NEAR(gap, 0.12 * 4.4 * 0.505 * 0.448 * 3.14159265358979 / 180, 1e-4);
}

TEST(crankgap, NothingOpensWhenOnlyTheChordsAndTheSpanChange) {
  const std::string inner =
      "ROWS 6\nTCROOT 0.08\nTCTIP 0.08\nTIPLE 0.5\nTIPTE 1.5\nTIPY 2\nTIPZ 0.2\n";
  const std::string outer = "TIPLE 1\nTIPTE 1.7\nTIPY 4\nTIPZ 0.4\n";
  const panels p = parametersof(inner, outer);
  EXPECT_EQ(wgstool::crankgap(p.inner, p.outer), 0.0);
  EXPECT_EQ(writtengap(twopanels(inner, outer)), 0.0);
}

TEST(crankgap, AThicknessStepIsTheDifferenceOfTheHalfThicknesses) {
  // Unit chord, parabolic arc on three points, no dihedral: 0.1 against 0.06 at mid-chord is
  // (0.1 - 0.06) x 0.5 apart on each surface.
  const std::string inner = "ROWS 2\nCOLS 1\nTCROOT 0.1\nTCTIP 0.1\n";
  const std::string outer = "TCROOT 0.06\nTIPY 2\n";
  const panels p = parametersof(inner, outer);
  EXPECT_NEAR(wgstool::crankgap(p.inner, p.outer), 0.02, 1e-7);
  EXPECT_NEAR(writtengap(twopanels(inner, outer)), 0.02, 1e-6);
}

}  // namespace
