// The text pieces of wgstool view's page: base64 floats, and JSON and scripts made safe for an
// inline <script> element. Expected texts are worked out by hand from the IEEE
// bytes and the base64 alphabet, as stated at each case.
#include "wgstool/view/pagedata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string base64(const std::vector<float>& values) {
  gridloftutilities::memorysink out;
  wgstool::writebase64(out, values.data(), values.size());
  return out.text();
}

TEST(pagedata, Base64OfFloatsIsTheirLittleEndianBytes) {
  // 1.0f is 0x3f800000: bytes 00 00 80 3f; -2.0f is 0xc0000000: bytes 00 00 00 c0.
  // 00 00 80 -> AACA; 3f 00 00 -> PwAA; 00 c0 and one pad -> AMA=; 3f alone -> Pw==.
  EXPECT_EQ(base64({}), "");
  EXPECT_EQ(base64({1.0f}), "AACAPw==");
  EXPECT_EQ(base64({1.0f, -2.0f}), "AACAPwAAAMA=");
  // Twelve bytes of 1.0f repeat as AACA PwAA gD8A AIA/. A thousand floats are 4000 bytes: 333
  // such periods and one float left, which runs across the writer's chunks without a pad inside.
  std::string expected;
  for (int i = 0; i < 333; ++i) expected += "AACAPwAAgD8AAIA/";
  expected += "AACAPw==";
  EXPECT_EQ(base64(std::vector<float>(1000, 1.0f)), expected);
}

TEST(pagedata, JsonCannotEndItsScriptElement) {
  const auto safe = [](std::string_view json) {
    gridloftutilities::memorysink out;
    wgstool::writejson(out, json);
    return out.text();
  };
  EXPECT_EQ(safe(R"({"name":"WING-UPPER"})"), R"({"name":"WING-UPPER"})");
  EXPECT_EQ(safe(R"(["</script>","a&b",">"])"), R"(["\u003c/script\u003e","a\u0026b","\u003e"])");
  EXPECT_EQ(safe(""), "");
}

TEST(pagedata, ScriptsKeepTheirMeaningButCannotCloseTheElement) {
  const auto safe = [](std::string_view script) {
    gridloftutilities::memorysink out;
    wgstool::writescript(out, script);
    return out.text();
  };
  EXPECT_EQ(safe("a < b && c</d"), "a < b && c</d");
  EXPECT_EQ(safe("s = '</script>' + '</SCRIPT '"), "s = '<\\/script>' + '<\\/SCRIPT '");
  EXPECT_EQ(safe("<!-- x"), "<\\!-- x");
  EXPECT_EQ(safe("</scrip"), "</scrip");
  EXPECT_EQ(safe(""), "");
}

}  // namespace
