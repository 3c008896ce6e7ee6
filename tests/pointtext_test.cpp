// Text for XML: whatever bytes a name holds, the result is well-formed UTF-8 XML text.
#include "wgstool/common/pointtext.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of byte strings through xmlescaped and compares whole results. A byte that starts
// no valid UTF-8 sequence is expected to be read as Latin-1 and written as two bytes, so 0xC9
// becomes C3 89.
TEST(pointtext, XmlEscapedIsValidUtf8ForAnyBytes) {
  const struct {
    const char* why;
    // A std::string holds the NUL of the control character row, where a C string would end. Byte
    // 0x01 becomes U+2401, written E2 90 81.
    std::string in;
    std::string out;
  } cases[] = {
      {"markup and quotes", "a<b>&\"'", "a&lt;b&gt;&amp;&quot;&apos;"},
      {"UTF-8 kept as it is", "R\xC3\x96WS \xE2\x82\xAC \xF0\x9F\x98\x80", "R\xC3\x96WS \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a Latin-1 byte becomes its character", "PL\xC9TE", "PL\xC3\x89TE"},
      {"Latin-1 bytes in a row, and 0xFF", "\xE9\xE8\xFF", "\xC3\xA9\xC3\xA8\xC3\xBF"},
      {"a lead byte cut short", "x\xC3", "x\xC3\x83"},
      {"an overlong slash is two Latin-1 bytes", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"a surrogate's bytes", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"control characters as their pictures", std::string("\x01\x1F\n\r", 4) + std::string(1, '\0'),
       "\xE2\x90\x81\xE2\x90\x9F\xE2\x90\x8A\xE2\x90\x8D\xE2\x90\x80"},
      {"tab and DEL are allowed", "a\tb\x7F", "a\tb\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(wgstool::xmlescaped(c.in), c.out) << c.why;
}

}  // namespace
