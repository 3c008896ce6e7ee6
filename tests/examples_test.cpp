// The bundled example aircraft: each runs, and its geometry file reads back as well-formed
// records whose headers match the points that follow, with no value that is not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "programrun.h"

namespace {

// What is kept of one record: its name and the grid size its header claims. The coordinates are
// checked while reading and then dropped.
struct network {
  std::string name;
  long lines = 0;
  long points = 0;
};

// Reads the records of a geometry file; every failure names the text line it found.
std::vector<network> readrecords(const std::string& wgs) {
  std::istringstream in(wgs);
  std::string line;
  int number = 1;
  std::vector<network> networks;
  EXPECT_TRUE(std::getline(in, line)) << "no title line";
  while (std::getline(in, line)) {
    ++number;
    network n;
    EXPECT_TRUE(line.size() >= 2 && line.front() == '\'' && line.back() == '\'') << "name line " << number << ": " << line;
    n.name = line.substr(1, line.size() - 2);
    if (!std::getline(in, line)) {
      ADD_FAILURE() << "no header after line " << number;
      break;
    }
    ++number;
    EXPECT_EQ(line.size(), 50u) << "header line " << number;
    // The first 18 characters are three fields of six: id, lines and points. The remaining 32 must
    // match this text exactly, spaces included.
    EXPECT_EQ(line.substr(18), " 0    0 0 0   0 0 0   1 1 1    1") << "header line " << number;
    long id = std::stol(line.substr(0, 6));
    n.lines = std::stol(line.substr(6, 6));
    n.points = std::stol(line.substr(12, 6));
    // The network is not yet in the list, so the first record must carry id 1, the second id 2.
    EXPECT_EQ(id, static_cast<long>(networks.size()) + 1) << "header line " << number;
    for (long k = 0; k < n.lines; ++k) {
      // Every grid line starts on a new text line and holds six values to a row. With 5 points, 15
      // values fill rows of 6, 6 and 3, which are 78, 78 and 39 characters wide.
      for (long remaining = 3 * n.points; remaining > 0; remaining -= 6) {
        if (!std::getline(in, line)) {
          ADD_FAILURE() << n.name << " ends early";
          return networks;
        }
        ++number;
        const long count = remaining < 6 ? remaining : 6;
        EXPECT_EQ(line.size(), static_cast<std::size_t>(13 * count)) << "point line " << number;
        // Stops at the last whole field, so a row already reported as too short is not read past
        // its end: 70 characters give five fields, not six.
        for (long f = 0; f < count && static_cast<std::size_t>(13 * f + 13) <= line.size(); ++f) {
          const double value = std::stod(line.substr(13 * f, 13));
          // stod also accepts the words for NaN and infinity, so parsing alone would let them
          // through.
          EXPECT_TRUE(std::isfinite(value)) << "point line " << number;
        }
      }
    }
    networks.push_back(n);
  }
  return networks;
}

// Each name is followed by a space, the last one too, which is why the expected lists below end in
// one.
std::string names(const std::vector<network>& networks) {
  std::string text;
  for (const auto& n : networks) text += n.name + " ";
  return text;
}

TEST(examples, EveryExampleWritesWellFormedNetworks) {
  const struct {
    const char* script;
    const char* networks;
  } cases[] = {
      {"wingbody", "FUSELAGE FUSELAGE-BASE WING-INBOARD-UPPER WING-INBOARD-LOWER WING-OUTBOARD-UPPER "
                   "WING-OUTBOARD-LOWER WING-OUTBOARD-TIP(R) TAILPLANE-UPPER TAILPLANE-LOWER "
                   "TAILPLANE-TIP(R) FIN-LOWER FIN-TIP(R) "},
      {"fighter", "FUSELAGE FUSELAGE-BASE WING-UPPER WING-LOWER WING-TIP(R) STABILATOR-UPPER "
                  "STABILATOR-LOWER STABILATOR-TIP(R) FIN-LOWER "},
      {"missile", "BODY BODY-BASE FIN-1-UPPER FIN-1-LOWER FIN-1-TIP(R) FIN-2-UPPER FIN-2-LOWER "
                  "FIN-2-TIP(R) FIN-3-UPPER FIN-3-LOWER FIN-3-TIP(R) FIN-4-UPPER FIN-4-LOWER "
                  "FIN-4-TIP(R) "},
  };
  for (const auto& c : cases) {
    testrun::tempfolder dir;
    std::filesystem::copy_file(std::filesystem::path(GRIDLOFT_SOURCE_DIR) / "examples" / (std::string(c.script) + ".dat"),
                               dir.path() / (std::string(c.script) + ".dat"));
    const auto result = dir.rungridloft(std::string(c.script) + "\n");
    EXPECT_EQ(result.status, 0) << c.script;
    EXPECT_EQ(result.out.find("Error"), std::string::npos) << c.script << result.out;
    // Comparing the joined text catches a missing, extra, renamed or reordered network at once.
    EXPECT_EQ(names(readrecords(dir.read("gridloft.wgs"))), c.networks) << c.script;
  }
}

}  // namespace
