// Telling a gridloft script from a WGS grid by its first lines, and check saying so of a script.
#include "wgstool/common/filekind.h"

#include <gtest/gtest.h>

#include <string>

#include "programrun.h"

namespace {

using wgstool::filekind;

const std::string script =
    "! a plate and a body\nNAME PLATE\nTIPY 2\nWING\n! the body\nNAME B\nBODY\n";

TEST(filekind, ScriptsAndGridsAreToldApartByTheirLines) {
  struct trial {
    const char* what;
    std::string text;
    filekind kind;
  };
  for (const trial& t : {
           trial{"a script", script, filekind::script},
           trial{"a script with carriage return and line feed ends",
                 "ROWS 2\r\nWING\r\n", filekind::script},
           // As gridloft writes one: a title, a quoted name, a header and rows of numbers.
           trial{"a grid",
                 " Created by gridloft from w.dat\n'W-LOWER'\n     1     2     2 0    0 0 0   0 "
                 "0 0   1 1 1    1\n  0.00000E+00  0.00000E+00  0.00000E+00  1.00000E+00  "
                 "0.00000E+00  0.00000E+00\n  0.00000E+00  1.00000E+00  0.00000E+00  "
                 "1.00000E+00  1.00000E+00  0.00000E+00\n",
                 filekind::wgs},
           // A title that begins with a keyword and a name that is one, as another program
           // might write them: one line is not enough to make a script.
           trial{"a grid named like a keyword",
                 "WING of a glider\nWING\n1 1 2 0 0 0 0 0 0 0 1 1 1 0\n0 0 0 1 0 0\n",
                 filekind::wgs},
           trial{"prose", "A note\n\nabout the wing\n", filekind::unknown},
           trial{"numbers and words", "title\nname\n1 2 3\nwords\nmore words\nstill words\n",
                 filekind::unknown},
           trial{"nothing", "", filekind::unknown},
       }) {
    EXPECT_EQ(wgstool::lookslike(t.text), t.kind) << t.what;
  }
}

TEST(filekind, CheckOnAScriptSaysWhatTheFileLooksLike) {
  const testrun::tempfolder dir;
  dir.write("plate.dat", script);
  const testrun::programresult run = dir.run(WGSTOOL_BINARY, "check plate.dat");
  EXPECT_EQ(run.status, 1);
  const std::string note =
      "\nplate.dat: note: the file looks like a gridloft script, not a WGS grid: 'wgstool lint' "
      "checks a script, and gridloft makes its grid\n";
  EXPECT_TRUE(run.err.starts_with("plate.dat:")) << run.err;
  EXPECT_TRUE(run.err.ends_with(note)) << run.err;
  // The same from a pipe, which cannot be read again: the reader's message alone.
  const testrun::programresult piped = dir.run(
      WGSTOOL_BINARY, "check pipe", {.setup = "mkfifo pipe && { cat plate.dat > pipe & }"});
  EXPECT_EQ(piped.status, 1);
  EXPECT_EQ(piped.err.find("note:"), std::string::npos) << piped.err;
}

}  // namespace
