// The WGS reader on gridloft's layout, on the free-field layouts of other programs, and on
// every way a file can break the layout.
#include "wgs/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "wgs/failures.h"
#include "wgs/freefield.h"
#include "wgstoolfixture.h"

namespace {

std::vector<wgs::network> readall(const std::string& text, std::string* title = nullptr,
                                  unsigned threads = 1) {
  wgs::linesource source("test.wgs", text);
  wgs::reader reader(source, threads);
  if (title) *title = reader.title();
  std::vector<wgs::network> nets;
  wgs::network net;
  while (reader.next(net)) nets.push_back(net);
  return nets;
}

// As gridloft writes it: 13-column numbers, six to a text line, each network line a block.
const char* const gridloftfile =
    " Created by gridloft from s.dat on 02:30 22Dec2026\n"
    "'FIN-LOWER'\n"
    "     1     2     3 0    0 0 0   0 0 0   1 1 1    1\n"
    "  0.00000E+00  0.00000E+00  0.00000E+00  5.00000E-01  0.00000E+00 -1.00000E-01\n"
    "  1.00000E+00  0.00000E+00  0.00000E+00\n"
    "  0.00000E+00  1.00000E+00  0.00000E+00  5.00000E-01  1.00000E+00 -1.00000E-01\n"
    "  1.00000E+00  1.00000E+00  0.00000E+00\n"
    "''\n"
    "     2     1     1 0    0 0 0   0 0 0   1 1 1    1\n"
    "          NaN    -Infinity -0.00000E+00\n";

TEST(reader, ReadsGridloftsLayout) {
  std::string title;
  const auto nets = readall(gridloftfile, &title);
  EXPECT_EQ(title, "Created by gridloft from s.dat on 02:30 22Dec2026");
  ASSERT_EQ(nets.size(), 2u);
  const wgs::network& fin = nets[0];
  EXPECT_EQ(fin.name, "FIN-LOWER");
  EXPECT_EQ(fin.number, 1u);
  EXPECT_EQ(fin.nameline, 2u);
  EXPECT_EQ(fin.head.identifier, 1);
  EXPECT_EQ(fin.head.lines, 2);
  EXPECT_EQ(fin.head.points, 3);
  EXPECT_EQ(fin.head.given, 14);
  EXPECT_EQ(fin.head.globalsymmetry, 1);
  EXPECT_EQ(fin.head.scale, (std::array<float, 3>{1, 1, 1}));
  EXPECT_EQ(fin.at(0, 1), (wgs::point3{0.5f, 0, -0.1f}));
  EXPECT_EQ(fin.at(1, 2), (wgs::point3{1, 1, 0}));
  EXPECT_EQ(nets[1].name, "") << "two apostrophes alone are a blank name";
  EXPECT_TRUE(std::isnan(nets[1].at(0, 0).x));
  EXPECT_TRUE(std::signbit(nets[1].at(0, 0).z));
}

TEST(reader, ReadsTheFreeFieldStyleOfOtherPrograms) {
  // Three numbers to a line, no exponents, a header on two lines, a name without apostrophes,
  // CR LF line ends, blank lines, commas, D exponents, and no terminator on the last line.
  const std::string text =
      "wing from another program\r\n"
      "upper wing\r\n"
      "  7 2 2 0 0 0 90\r\n"
      "  1.5 0 0 2 2 2 0\r\n"
      "0.0 0.0 0.0\r\n"
      "1.0, 0.0, 0.0\r\n"
      "\r\n"
      "0.0\t1.0 0.0\r\n"
      "1.0D0 1.0D0 0.0\r\n"
      "'tail' \r\n"
      "8 1 2\r\n"
      "1 2 3 4 5 6";
  const auto nets = readall(text);
  ASSERT_EQ(nets.size(), 2u);
  const wgs::header& h = nets[0].head;
  EXPECT_EQ(nets[0].name, "upper wing");
  EXPECT_EQ(h.identifier, 7);
  EXPECT_EQ(h.given, 14);
  EXPECT_EQ(h.rotation, (std::array<float, 3>{0, 0, 90}));
  EXPECT_EQ(h.translation, (std::array<float, 3>{1.5f, 0, 0}));
  EXPECT_EQ(h.scale, (std::array<float, 3>{2, 2, 2}));
  EXPECT_EQ(h.globalsymmetry, 0);
  EXPECT_EQ(nets[0].at(1, 1), (wgs::point3{1, 1, 0}));
  EXPECT_EQ(nets[1].name, "tail");
  EXPECT_EQ(nets[1].head.given, 3);
  EXPECT_EQ(nets[1].head.scale, (std::array<float, 3>{1, 1, 1})) << "missing values keep defaults";
  EXPECT_EQ(nets[1].head.localsymmetry, 0);
  EXPECT_EQ(nets[1].at(0, 1), (wgs::point3{4, 5, 6}));
}

TEST(reader, TellsAShortHeaderFromOneOnTwoLinesByTheCount) {
  // The second text line has three values: they are points when the header of four values
  // leaves exactly the points' count, and header values otherwise.
  const auto points = readall("t\nA\n1 1 1 1\n0 0 0\n");
  EXPECT_EQ(points[0].head.given, 4);
  const auto header = readall("t\nA\n1 1 1 1\n0 0 45\n7 8 9\n");
  EXPECT_EQ(header[0].head.given, 7);
  EXPECT_EQ(header[0].head.rotation[2], 45.0f);
  EXPECT_EQ(header[0].at(0, 0), (wgs::point3{7, 8, 9}));
}

TEST(reader, AnApostropheIsStrippedOnlyWhenBothEndsHaveOne) {
  EXPECT_EQ(readall("t\n'WING\n1 1 1\n0 0 0\n")[0].name, "'WING");
  EXPECT_EQ(readall("t\nit's\n1 1 1\n0 0 0\n")[0].name, "it's");
  EXPECT_EQ(readall("t\n  'A B'  \n1 1 1\n0 0 0\n")[0].name, "A B");
}

struct brokenfile {
  const char* rule;
  std::string text;
  std::size_t line;
  const char* message;
};

TEST(reader, ReportsEveryBreakOfTheLayoutWithItsLine) {
  const brokenfile cases[] = {
      {"empty file", "", 1, "the file is empty"},
      {"too few points", "t\nA\n1 2 2\n0 0 0 1 0 0\n0 1 0\nB\n1 1 1\n0 0 0\n", 6,
       "network 1 'A' ends after 3 of its 4 points"},
      {"truncated in the points", "t\nA\n1 2 2\n0 0 0 1 0 0\n0 1 0 1 1\n", 5,
       "the file ends early: network 1 'A' ends after 3 of its 4 points and 2 more values"},
      {"truncated after the name", "t\nA\n1 1 1\n0 0 0\nB\n", 5,
       "the file ends in the header of network 2 'B'"},
      {"truncated in the header", "t\nA\n1 1\n", 3, "the file ends in the header of network 1 'A'"},
      {"a word where a number belongs", "t\nA\n1 1 2\n0 0 0\n1 x 0\n", 5,
       "'x' where a number belongs (network 1 'A')"},
      {"a word in the header", "t\nA\n1 one 2 0\n0 0 0 0 0 0\n", 3,
       "'one' where a number of the header of network 1 'A' belongs"},
      {"a negative count", "t\nA\n1 -2 2\n", 3, "network 1 'A' has -2 lines; it needs at least 1"},
      {"a zero count", "t\nA\n1 2 0\n", 3, "network 1 'A' has 0 points per line"},
      {"a count that is not whole", "t\nA\n1 2 2.5\n", 3,
       "the number of points per line of network 1 'A' is '2.5', not a whole number"},
      {"an identifier that is not whole", "t\nA\n1.5 1 1\n0 0 0\n", 3, "the identifier of network 1"},
      {"a count too large", "t\nA\n1 99999999999 1\n", 3, "more than can be read"},
      {"too many header values", "t\nA\n1 1 1 0 0 0 0 0 0 0 1 1 1 1 9\n", 3,
       "the header of network 1 'A' has more than 14 values"},
      {"too many points", "t\nA\n1 1 1 0 0 0 0 0 0 0 1 1 1 1\n0 0 0\n1 1 1\n", 5,
       "network 1 'A' has more values than its 1 lines of 1 points"},
      {"no name line", "t\n1 1 1\n0 0 0\n", 2, "numbers where the name of network 1 belongs"},
      {"a symmetry code out of range", "t\nA\n1 1 1 4\n0 0 0\n", 3,
       "the local symmetry code of network 1 'A' is '4'; it is 0, 1, 2 or 3"},
      {"a global symmetry code out of range", "t\nA\n1 1 1 0 0 0 0 0 0 0 1 1 1 -1\n0 0 0\n", 3,
       "the global symmetry code of network 1 'A' is '-1'"},
      // Files that are no WGS model at all.
      {"a title alone", " Created by gridloft from s.dat on 02:30 22Dec2026\n", 1,
       "the file holds a title line and no network"},
      {"a title and blank lines", "t\n\n  \n", 3, "the file holds a title line and no network"},
      {"lines that end in CR alone", "t\rA\r1 1 1\r0 0 0\r", 1, "the lines end in a carriage return alone"},
      {"NUL bytes", std::string(4096, '\0'), 1, "the title line holds NUL bytes"},
      {"a title longer than any", std::string(1025, 'x') + "\nA\n1 1 1\n0 0 0\n", 1,
       "the first line is longer than 1024 bytes"},
      // Bytes that would cut or garble the message are shown escaped.
      {"a NUL in a number", std::string("t\nA\n1 1 2\n0 0 0\n1 x\0y\x1b 0\n", 25), 5,
       "'x\\0y\\x1B' where a number belongs"},
      {"a NUL in a name", std::string("t\nA\0B\n1 1 1\n0 0 0 0\n", 21), 4, "network 1 'A\\0B' has more values"},
      // A name that begins with a number is read as points, but blamed as the name it is: near
      // the header, and past it, where the points are read in bulk.
      {"a name of a number and a word", "t\nA\n1 1 1\n0 0 0\n3 PANEL\n1 1 1\n0 0 0\n", 5,
       "the name of network 2 '3 PANEL' begins with a number, so it reads as points of network 1 'A'"},
      {"such a name after many points", "t\nA\n1 1 5\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0\n3 PANEL\n1 1 1\n0 0 0\n", 7,
       "the name of network 2 '3 PANEL' begins with a number, so it reads as points of network 1 'A'"},
      {"but a word amid the points is theirs", "t\nA\n1 1 5\n0 0 0 0 0 0\n0 0 0 0 0 0\n3 PANEL\n", 6,
       "'PANEL' where a number belongs (network 1 'A')"},
  };
  for (const brokenfile& c : cases) {
    try {
      readall(c.text);
      ADD_FAILURE() << c.rule << ": read without complaint";
    } catch (const wgs::malformed& e) {
      EXPECT_EQ(e.line(), c.line) << c.rule << ": " << e.what();
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("test.wgs:" + std::to_string(c.line) + ": ", 0), 0u) << c.rule << ": " << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.rule << ": " << what;
    }
  }
}

TEST(reader, ReadsAnyNumberOfNetworksWithoutHoldingThem) {
  std::string text = "t\n";
  for (int n = 1; n <= 500; ++n) {
    text += "'N" + std::to_string(n) + "'\n" + std::to_string(n) + " 1 2\n" + std::to_string(n) +
            " 0 0 " + std::to_string(n) + " 1 0\n";
  }
  wgs::linesource source("many.wgs", text);
  wgs::reader reader(source);
  wgs::network net;
  int count = 0;
  while (reader.next(net)) {
    ++count;
    ASSERT_EQ(net.head.identifier, count);
    ASSERT_EQ(net.xyz.size(), 6u) << "a network's storage holds that network alone";
    ASSERT_EQ(net.at(0, 1).x, static_cast<float>(count));
  }
  EXPECT_EQ(count, 500);
}

// A network of 300 lines of 400 points, megabytes of text that several threads share, in
// gridloft's fields and in others, a CR LF and a blank line among them, its header run on into
// a second line; then a small one. As text lines, so that a case can break one.
// The text of value v of line l.
std::string largevalue(int l, int v) {
  const double value = static_cast<double>(static_cast<float>(l * 1201 + v) * 1e-3f - 7.0f);
  char field[32];
  if (l % 50 == 7) {
    std::snprintf(field, sizeof field, v % 2 == 0 ? "%g," : "%.4fD0 ", value);
  } else {
    std::snprintf(field, sizeof field, "%13.5E", value);
  }
  return field;
}

std::vector<std::string> largefile() {
  std::vector<std::string> lines{"large", "'BIG'", "1 300 400", "0 0 0 0 0 0 0 1 1 1 0"};
  for (int l = 0; l < 300; ++l) {
    std::string text;
    for (int v = 0; v < 3 * 400; ++v) {
      text += largevalue(l, v);
      if (v % 6 == 5) {
        lines.push_back(text + (l == 123 ? "\r" : ""));
        text.clear();
      }
    }
    if (l == 200) lines.emplace_back("   ");
  }
  for (const char* line : {"'SMALL'", "2 1 1", "1 2 3"}) lines.emplace_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(reader, ALargeNetworkReadsTheSameOnManyThreadsAsOnOne) {
  const std::vector<std::string> lines = largefile();
  const std::string text = joined(lines);
  ASSERT_GT(text.size(), std::size_t{8} << 16) << "too small to be split for eight threads";
  const auto serial = readall(text, nullptr, 1);
  const auto parallel = readall(text, nullptr, 8);
  ASSERT_EQ(serial.size(), 2u);
  ASSERT_EQ(parallel.size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_EQ(parallel[n].name, serial[n].name);
    EXPECT_EQ(parallel[n].nameline, serial[n].nameline);
    EXPECT_EQ(parallel[n].head.given, serial[n].head.given);
    EXPECT_EQ(parallel[n].head.scale, serial[n].head.scale);
    ASSERT_EQ(parallel[n].xyz.size(), serial[n].xyz.size());
    EXPECT_EQ(std::memcmp(parallel[n].xyz.data(), serial[n].xyz.data(), 4 * serial[n].xyz.size()), 0);
  }
  const wgs::network& big = parallel[0];
  EXPECT_EQ(big.head.given, 14) << "the header's second line is not taken for points";
  ASSERT_EQ(big.xyz.size(), 3u * 300 * 400);
  // Values in both spellings in their places, as the reader reads their text alone.
  for (const auto& [l, v] : {std::pair{0, 0}, {57, 1}, {57, 1198}, {123, 1199}, {201, 0}, {299, 1199}}) {
    float value = 0;
    std::string field = largevalue(l, v);
    while (wgs::isseparator(field.back())) field.pop_back();
    ASSERT_TRUE(wgs::parsereal(field.substr(field.find_first_not_of(' ')), value)) << field;
    EXPECT_EQ(big.xyz[static_cast<std::size_t>(1200 * l + v)], value) << "line " << l << " value " << v;
  }
  EXPECT_EQ(parallel[1].nameline, lines.size() - 2);
}

TEST(reader, ALargeNetworkBreaksWithTheSameLineOnManyThreads) {
  // Line numbers are counted from 1; text line 4 is the header's second line.
  struct breakage {
    const char* rule;
    std::size_t broken;
    std::string replacement;
    std::size_t line;  // that the message names
    const char* message;
  };
  const std::vector<std::string> lines = largefile();
  const std::size_t last = lines.size() - 3;  // the last line of BIG's points
  // Until the count settles it, the header's second line counts with the points: with its 11
  // values the points pass their number on the line before the last.
  const std::size_t passed = last - 1;
  const char* const toomany = "network 1 'BIG' has more values than its 300 lines of 400 points";
  const breakage cases[] = {
      {"a word in the middle of a line", 40000, "  1.00000E+00 x.5", 40000, "'x.5' where a number belongs"},
      {"a word that ends the points", 50001, "NEXT", 50001,
       "network 1 'BIG' ends after 99993 of its 120000 points and 2 more values"},
      {"a line too many", 30000, lines[29999] + "\n" + lines[29999], passed, toomany},
      {"a value too many at the end", last, lines[last - 1] + " 1", passed, toomany},
  };
  for (const breakage& c : cases) {
    std::vector<std::string> broken = lines;
    broken[c.broken - 1] = c.replacement;
    const std::string text = joined(broken);
    std::string messages[2];
    for (unsigned threads : {1u, 8u}) {
      try {
        readall(text, nullptr, threads);
        ADD_FAILURE() << c.rule << ": read without complaint on " << threads << " threads";
      } catch (const wgs::malformed& e) {
        EXPECT_EQ(e.line(), c.line) << c.rule << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.rule << ": " << e.what();
        messages[threads == 1 ? 0 : 1] = e.what();
      }
    }
    EXPECT_EQ(messages[0], messages[1]) << c.rule;
  }
}

// Lines of six fields of gridloft's width are read straight; lines that look nearly like them
// must still be read as free-field text. Network A has 1 line of 20 points, 60 values written
// as 10 text lines; the value written is the integer 1 .. 60 in that order (so the values expected
// are those integers), except where a case below changes a field's spelling or value. The first
// two lines are read with the header's reach, the rest as the bulk of the points.
TEST(reader, LinesNearlyOfGridloftsShapeReadAsTheirText) {
  const auto field = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%13.5E", v);
    return std::string(text);
  };
  struct variant {
    int line;           // 1 .. 10
    std::string text;   // the whole line, terminator included, or empty for the plain line
    std::vector<float> values;  // what the line holds, empty for the plain 6k+1 .. 6k+6
  };
  const auto plain = [&](int line) {
    std::string t;
    for (int j = 1; j <= 6; ++j) t += field(6 * (line - 1) + j);
    return t;
  };
  const std::vector<variant> variants = {
      {2, plain(2) + "\r\n", {}},                                          // CR LF
      {3, plain(3).substr(0, 65) + "  1.80000D+01\n", {}},                 // a D exponent
      {4, field(1e20) + plain(4).substr(13) + "\n", {1e20f, 20, 21, 22, 23, 24}},  // beyond reach
      {5, "\t" + plain(5).substr(1) + "\n", {}},                           // a tab in front
      {6, plain(6) + " 99\n", {31, 32, 33, 34, 35, 36, 99}},               // a seventh value
  };
  std::string text = "title\nA\n1 1 20\n";
  std::vector<float> expected;
  for (int line = 1; line <= 10; ++line) {
    const auto v = std::find_if(variants.begin(), variants.end(), [&](const variant& x) { return x.line == line; });
    text += v != variants.end() ? v->text : plain(line) + "\n";
    if (v != variants.end() && !v->values.empty()) {
      expected.insert(expected.end(), v->values.begin(), v->values.end());
    } else {
      for (int j = 1; j <= 6; ++j) expected.push_back(static_cast<float>(6 * (line - 1) + j));
    }
  }
  // The seventh value of line 6 makes one too many; line 10 drops its last to make 60 again.
  expected.pop_back();
  const std::string last = plain(10);
  text.replace(text.rfind(last), last.size(), last.substr(0, 65));
  // Network B, its one line without a terminator at the end of the text.
  text += "B\n1 1 1\n" + field(7) + field(8) + field(9);
  for (unsigned threads : {1u, 8u}) {
    const auto nets = readall(text, nullptr, threads);
    ASSERT_EQ(nets.size(), 2u) << threads << " threads";
    EXPECT_EQ(std::vector<float>(nets[0].xyz.begin(), nets[0].xyz.end()), expected) << threads << " threads";
    EXPECT_EQ(std::vector<float>(nets[1].xyz.begin(), nets[1].xyz.end()), (std::vector<float>{7, 8, 9}));
    EXPECT_EQ(nets[1].nameline, 14u);
  }
  // A field spoiled in a line of the right shape is reported at its line (line 8 of the values
  // is text line 11).
  std::string broken = text;
  const std::size_t at = broken.find(field(45));
  broken[at + 5] = 'X';
  try {
    readall(broken);
    ADD_FAILURE() << "a spoiled field read without complaint";
  } catch (const wgs::malformed& e) {
    EXPECT_EQ(e.line(), 11u) << e.what();
  }
}

// Through the built wgstool: a file that is no model fails check --strict, with its line and a
// message whose every byte shows; a name that begins with a number is blamed on its own line.
TEST(reader, TheProgramRefusesWhatIsNoModelAndSaysWhereAndWhy) {
  const struct {
    const char* rule;
    std::string text;
    const char* message;
  } cases[] = {
      {"CR alone", "t\r'A'\r1 1 1\r0 0 0\r", "odd.wgs:1: the lines end in a carriage return alone"},
      {"4 KB of NUL bytes", std::string(4096, '\0'), "odd.wgs:1: the title line holds NUL bytes"},
      {"a title alone", "t\n", "odd.wgs:1: the file holds a title line and no network"},
      {"a NUL in a word", std::string("t\nA\n1 1 2\n0 0 0\n1 x\0y 0\n", 24),
       "odd.wgs:5: 'x\\0y' where a number belongs (network 1 'A')"},
      {"3 PANEL", "t\nA\n1 1 1\n0 0 0\n3 PANEL\n1 1 1\n0 0 0\n",
       "odd.wgs:5: the name of network 2 '3 PANEL' begins with a number, so it reads as points of network 1 'A'; "
       "put the name in apostrophes"},
  };
  for (const auto& c : cases) {
    testrun::testfolder().write("odd.wgs", c.text);
    const testrun::programresult r = testrun::testfolder().run(WGSTOOL_BINARY, "check --strict odd.wgs");
    EXPECT_EQ(r.status, 1) << c.rule << ": " << r.out << r.err;
    EXPECT_EQ(r.out.find("passed"), std::string::npos) << c.rule << ": " << r.out;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.rule << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.rule << ": one whole line: " << r.err;
  }
}

TEST(reader, TheProgramReadsNoMoreOfAnEndlessLineThanALineTakes) {
#if defined(GRIDLOFT_SANITIZED)
  GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
  // 400 MB is several times what the reading buffers and the longest line take, and a fraction
  // of what /dev/zero would fill in the seconds before the limit.
  for (const char* command : {"check /dev/zero", "measure /dev/zero", "check /dev/stdin"}) {
    const testrun::programresult r = testrun::testfolder().run(
        WGSTOOL_BINARY, command, {.setup = "ulimit -v 400000 && exec < /dev/zero"});
    EXPECT_EQ(r.status, 1) << command << ": " << r.err;
    EXPECT_NE(r.err.find(":1: the title line holds NUL bytes"), std::string::npos) << command << ": " << r.err;
  }
  // Past a good title, a line of no end is cut at the longest a line may be.
  const testrun::programresult r = testrun::testfolder().run(
      "/bin/sh", std::string("-c 'ulimit -v 400000; (echo t; tr \"\\000\" 7 < /dev/zero) | ") + WGSTOOL_BINARY +
                     " check /dev/stdin'");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "/dev/stdin:2: a line longer than 67108864 bytes: this is not a file of text lines\n");
}

}  // namespace
