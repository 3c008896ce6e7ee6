// wgstool view as a program: the page it writes is one whole, self-contained HTML file with one
// buffer of points per network and check's findings, and nothing is left behind when it fails.
// What the page shows is tested in a real browser by view_browser.py.
#include "wgstool/view/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "wgstoolfixture.h"

namespace {

using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::wgstool;
using wgstooltest::writefile;

const std::string openbox = std::string(GRIDLOFT_SOURCE_DIR) + "/tests/data/openbox.wgs";

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(view, PageIsWholeSelfContainedAndHoldsEveryNetworkAndFinding) {
  const auto r = wgstool("view '" + openbox + "' box.html");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string page = readfile(scratch() / "box.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(page.ends_with("</html>\n"));
  // Nothing fetched from elsewhere: no element outside the scripts, and no script tag, names a
  // source or a link.
  std::string markup;
  for (std::size_t at = 0; at < page.size();) {
    const std::size_t open = page.find("<script", at);
    const std::size_t body = page.find('>', open);
    markup += page.substr(at, body == std::string::npos ? std::string::npos : body + 1 - at);
    if (open == std::string::npos) break;
    at = page.find("</script>", body);
    ASSERT_NE(at, std::string::npos);
  }
  // three.js, its orbit controls, two for each of the 5 networks, check's report, the collapsed
  // panels, the page script.
  EXPECT_EQ(count(markup, "<script"), 15u);
  EXPECT_FALSE(std::regex_search(markup, std::regex(R"((src|href)\s*=)")));
  EXPECT_EQ(count(page, "class=\"gl-network\""), 5u);
  // Each network's 9 points are 108 bytes, 36 groups of three: 144 base64 characters.
  const std::regex points(R"re(class="gl-points">([A-Za-z0-9+/=]*)</script>)re");
  std::size_t networks = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), points); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].length(), 144u);
    ++networks;
  }
  EXPECT_EQ(networks, 5u);
  EXPECT_NE(page.find("{\"number\": 3, \"name\": \"SIDE-X1\", \"lines\": 3, \"points\": 3, "
                      "\"colour\": \"#2ca02c\", \"box\": [1, 0, 0, 1, 1, 1], \"images\": []}"),
            std::string::npos);
  // The open rim: four free edges, in check's report, which the page holds.
  EXPECT_EQ(count(page, "\"status\": \"free\""), 4u);
  EXPECT_EQ(count(page, "\"status\": \"abuts\""), 16u);
  EXPECT_NE(page.find("\"free\": 4,"), std::string::npos);
  EXPECT_EQ(r.out, "");
}

// The strings of a JSON text under `key`, unescaped as far as the fixtures' names need.
std::vector<std::string> jsonstrings(const std::string& json, const std::string& key) {
  std::vector<std::string> found;
  const std::regex value("\"" + key + R"re(": "((?:[^"\\]|\\.)*)")re");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), value); it != std::sregex_iterator(); ++it) {
    std::string text = (*it)[1];
    text = std::regex_replace(text, std::regex(R"(\\u0027)"), "'");
    text = std::regex_replace(text, std::regex(R"(\\(["\\]))"), "$1");
    found.push_back(text);
  }
  return found;
}

TEST(view, ThePageShowsCheckSentencesForEveryEdgeAndFinding) {
  // The page lists each finding with the sentence that check's JSON carries; those sentences
  // must be check's own text lines, in its order, for every fixture of check.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(GRIDLOFT_SOURCE_DIR) + "/tests/data/check")) {
    const std::string file = entry.path().string();
    const auto text = wgstool("check '" + file + "'");
    const auto page = wgstool("view '" + file + "' page.html --force");
    ASSERT_EQ(page.status, text.status) << file << page.err;
    const std::string html = readfile(scratch() / "page.html");
    const std::size_t from = html.find("id=\"gl-check\">");
    ASSERT_NE(from, std::string::npos);
    const std::string json = html.substr(from, html.find("</script>", from) - from);
    std::vector<std::string> edgelines;
    std::vector<std::string> findinglines;
    std::istringstream lines(text.out);
    bool inedges = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("edges (")) inedges = true;
      if (!line.starts_with("  network ")) continue;
      (inedges ? edgelines : findinglines).push_back(line.substr(2));
    }
    EXPECT_EQ(jsonstrings(json, "sentence"), edgelines) << file;
    // Every finding about a network is its label, a colon and the finding.
    const std::vector<std::string> labels = jsonstrings(json, "label");
    for (const std::string& f : findinglines) {
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                              [&](const std::string& l) { return f.starts_with(l + ": "); }))
          << file << ": " << f;
    }
    EXPECT_FALSE(edgelines.empty()) << file;
  }
}

TEST(view, ImagesAreMapsOfThePlacedNetwork) {
  // A local image in y of a network turned 90 degrees about z and moved 5 along x: a point
  // (x, y, z) of the file is placed at (5 - y, x, z) and its image (x, -y, z) at (5 + y, x, z),
  // so the image of a placed point (X, Y, Z) is (10 - X, Y, Z); the global image in y then takes
  // the placed point to (X, -Y, Z) and the image to (10 - X, -Y, Z).
  const std::string wgs = writefile("turned.wgs",
                                    "turned\n'A'\n1 2 2 1 0 0 90 5 0 0 1 1 1 1\n"
                                    "0 0 0 1 0 0\n0 1 0 1 1 0\n");
  ASSERT_EQ(wgstool("view '" + wgs + "' turned.html").status, 0);
  const std::string page = readfile(scratch() / "turned.html");
  const std::smatch found = [&] {
    std::smatch m;
    std::regex_search(page, m, std::regex(R"re("images": \[(.*)\]\}</script>)re"));
    return m;
  }();
  ASSERT_FALSE(found.empty());
  const std::string images = found[1];
  std::vector<double> values;
  const std::regex number(R"([-0-9.e]+)");
  const std::regex matrix(R"re("name": "([^"]*)", "matrix": \[([^\]]*)\])re");
  std::vector<std::string> names;
  std::vector<std::vector<double>> matrices;
  for (auto it = std::sregex_iterator(images.begin(), images.end(), matrix); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
    const std::string text = (*it)[2];
    std::vector<double> m;
    for (auto n = std::sregex_iterator(text.begin(), text.end(), number); n != std::sregex_iterator(); ++n) {
      m.push_back(std::stod(n->str()));
    }
    matrices.push_back(m);
  }
  ASSERT_EQ(names, (std::vector<std::string>{"A (local image y)", "A (image y)",
                                             "A (local image y) (image y)"}));
  const std::vector<std::vector<double>> expected{{-1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0},
                                                  {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0},
                                                  {-1, 0, 0, 10, 0, -1, 0, 0, 0, 0, 1, 0}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(matrices[i].size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(matrices[i][k], expected[i][k], 1e-5) << names[i] << " " << k;
  }
}

TEST(view, FailuresLeaveNoPage) {
  struct failure {
    const char* what;
    std::string arguments;
    int status;
    const char* message;
  };
  const std::string malformed = writefile("malformed.wgs", "t\n'A'\n1 2 2\n0 0 0 1 0 x\n");
  const failure cases[] = {
      {"no such input", "view nothere.wgs gone1.html", 2, "nothere.wgs"},
      {"malformed input", "view '" + malformed + "' gone2.html", 1, "malformed.wgs:4:"},
      {"output folder missing", "view '" + openbox + "' nofolder/gone3.html", 2, "nofolder/gone3.html"},
      {"one file only", "view '" + openbox + "'", 2, "an input and an output file"},
      {"not a page", "view '" + openbox + "' gone4.svg", 2, "must end in .html"},
  };
  for (const failure& c : cases) {
    const auto r = wgstool(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
  }
  for (const char* name : {"gone1.html", "gone2.html", "gone4.svg"}) {
    EXPECT_FALSE(std::filesystem::exists(scratch() / name)) << name;
  }
}

TEST(view, ReplacesItsOwnPageButAnotherFileOnlyWithForce) {
  const std::string notes = writefile("notes.html", "<!DOCTYPE html>\n<p>my notes</p>\n");
  const auto refused = wgstool("view '" + openbox + "' notes.html");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(readfile(notes), "<!DOCTYPE html>\n<p>my notes</p>\n");
  EXPECT_EQ(wgstool("view '" + openbox + "' notes.html --force").status, 0);
  EXPECT_TRUE(readfile(notes).ends_with("</html>\n"));
  // Now it is wgstool's own page, which it replaces without being asked.
  EXPECT_EQ(wgstool("view '" + openbox + "' notes.html").status, 0);
}

TEST(view, AFileThatCheckFailsStillGetsItsPageAndStatusOne) {
  const std::string wgs = writefile("nan.wgs", "t\n'A'\n1 2 2 0 0 0 0 0 0 0 1 1 1 0\n"
                                               "0 0 0 1 0 0\n0 1 0 1 1 nan\n");
  const auto r = wgstool("view '" + wgs + "' nan.html");
  EXPECT_EQ(r.status, 1);
  const std::string page = readfile(scratch() / "nan.html");
  EXPECT_TRUE(page.ends_with("</html>\n"));
  EXPECT_NE(page.find("\"passed\": false"), std::string::npos);
  // The box leaves the value out that is not a number.
  EXPECT_NE(page.find("\"box\": [0, 0, 0, 1, 1, 0]"), std::string::npos);
}

}  // namespace
