// First words that look meant as keywords: which words are judged at all (prose and punctuation
// stay quiet).
#include "wgstool/lint/lintwords.h"

#include <gtest/gtest.h>

namespace {

using wgstool::lookslikekeyword;
using wgstool::missedkeyword;

// Judgement depends on the word's shape and on what follows it, so several tokens recur with one
// flag or only their case changed.
TEST(lintwords, OnlyStatementsAndCapitalsAreJudged) {
  struct trial {
    const char* token;
    // True when nothing follows the word; no row sets this together with number.
    bool alone;
    bool number;
    missedkeyword::kind why;
    // Upper-case whatever the token's case, so "wings" expects WING; empty for both none and
    // numbered.
    const char* keyword;
  };
  // Read rows against their neighbours: "Wing:" goes from none to glued once alone is set, while
  // "Fuselage:" stays none even then, so a trailing colon is not enough by itself.
  for (const trial& t : {
           trial{"ROOTLEE", false, false, missedkeyword::resembles,
                 "ROOTLE"},                                          // capitals, prose after
           trial{"Rootlee", false, false, missedkeyword::none, ""},  // prose
           trial{"Rootlee", false, true, missedkeyword::resembles, "ROOTLE"},  // a statement
           trial{"wings", true, false, missedkeyword::resembles, "WING"},
           trial{"TIPS", false, false, missedkeyword::resembles, "TIPY"},
           trial{"Tips", false, false, missedkeyword::none, ""},
           trial{"WINGSPAN", true, false, missedkeyword::resembles,
                 "WING"},  // lengthened, however far
           trial{"SPANWISE", true, false, missedkeyword::none, ""},
           trial{"SPANWISE", false, true, missedkeyword::numbered, ""},
           trial{"!", true, false, missedkeyword::none, ""},
           trial{"!ROWS", false, true, missedkeyword::none, ""},
           trial{"ROWS=8", false, false, missedkeyword::glued, "ROWS"},
           trial{"Wing:", false, false, missedkeyword::none, ""},  // a heading, prose after
           trial{"Wing:", true, false, missedkeyword::glued, "WING"},
           trial{"Fuselage:", true, false, missedkeyword::none, ""},
           trial{"=8", false, false, missedkeyword::none, ""},
       }) {
    const missedkeyword m = lookslikekeyword(t.token, t.alone, t.number);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // token tells which word failed.
    EXPECT_EQ(m.why, t.why) << t.token;
    EXPECT_EQ(m.keyword, t.keyword) << t.token;
  }
}

}  // namespace
