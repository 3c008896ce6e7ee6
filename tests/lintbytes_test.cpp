// Showing a script's bytes in lint's messages: every byte that would not print as itself is an
// escape, and valid UTF-8 stays as written.
#include "wgstool/lint/lintbytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(lintbytes, OnlyBytesThatWouldNotPrintAreEscaped) {
  struct trial {
    std::string text, shown;
  };
  for (const trial& t : {
           trial{"ROWS\t5", "ROWS\t5"},
           trial{"A\0B"s, "A\\0B"},
           trial{"\x01\x1F\x7F", "\\x01\\x1F\\x7F"},
           trial{"R\xC3\x96WS \xE2\x82\xAC \xF0\x9F\x98\x80", "R\xC3\x96WS \xE2\x82\xAC \xF0\x9F\x98\x80"},
           // A lone Latin-1 byte, a lead byte cut off by the end, a continuation byte alone, and
           // the two lead bytes that can only start an overlong form.
           trial{"R\xD6WS", "R\\xD6WS"},
           trial{"A\xE2\x82", "A\\xE2\\x82"},
           trial{"\x96", "\\x96"},
           trial{"\xC0\x80\xC1\xBF", "\\xC0\\x80\\xC1\\xBF"},
           // Well-formed in shape but not UTF-8: a three-byte overlong form, a surrogate and a
           // value past U+10FFFF, each byte escaped.
           trial{"\xE0\x80\x80", "\\xE0\\x80\\x80"},
           trial{"\xED\xA0\x80", "\\xED\\xA0\\x80"},
           trial{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
       }) {
    EXPECT_EQ(wgstool::visible(t.text), t.shown) << t.shown;
  }
}

}  // namespace
