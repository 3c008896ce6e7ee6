// Binary STL: two triangles for every panel, split as wgs/panelsplit.h says, with its normal;
// a triangle without area (two
// corners in one place, as at a body's nose) is left out, since it has no normal. The count in
// the header is known only at the end and is written last.
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>

#include "io/iofailure.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/export/copyseams.h"
#include "wgstool/export/formats.h"
#include "wgstool/common/mayreplace.h"

namespace wgstool {

namespace {

// STL is little-endian whatever the machine.
void putuint32(char* to, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) to[i] = static_cast<char>((v >> (8 * i)) & 0xffu);
}
void putfloat(char*& to, float v) {
  putuint32(to, std::bit_cast<std::uint32_t>(v));
  to += 4;
}
void putpoint(char*& to, const wgs::point3& p) {
  putfloat(to, p.x);
  putfloat(to, p.y);
  putfloat(to, p.z);
}

class stlwriter final : public modelwriter {
 public:
  stlwriter(const std::string& path, const std::string& title) : file_(path) {
    // The header must not begin with "solid", or readers take the file for text.
    std::array<char, 84> head{};
    const std::string text = ("binary STL by wgstool: " + title).substr(0, 80);
    std::memcpy(head.data(), text.data(), text.size());
    file_.sink().write(std::string_view(head.data(), head.size()));
  }

  void write(const block& b, const wgs::network& grid) override {
    for (std::size_t l = 0; l + 1 < b.lines; ++l) {
      for (std::size_t p = 0; p + 1 < b.perline; ++p) {
        eachpanelface(b, grid, l, p, [&](std::size_t i, std::size_t j, std::size_t k) {
          triangle(blockpoint(b, grid, i), blockpoint(b, grid, j), blockpoint(b, grid, k));
        });
      }
    }
  }

  void finish() override {
    if (count_ > UINT32_MAX) {
      throw gridloftutilities::iofailure("cannot write " + file_.path() +
                                         ": more triangles than binary STL can count");
    }
    char bytes[4];
    putuint32(bytes, static_cast<std::uint32_t>(count_));
    file_.patch(80, bytes, 4);
    file_.commit();
  }

  void discard() override { file_.abandon(); }

 private:
  void triangle(const wgs::point3& a, const wgs::point3& b, const wgs::point3& c) {
    const wgs::point3 n = wgs::cross(b - a, c - a);
    const float size = wgs::length(n);
    if (!(size > 0) || !std::isfinite(size)) return;
    char* to = file_.sink().reserve(50);
    putpoint(to, {n.x / size, n.y / size, n.z / size});
    putpoint(to, a);
    putpoint(to, b);
    putpoint(to, c);
    *to++ = 0;
    *to++ = 0;
    file_.sink().commit(to);
    ++count_;
  }

  atomicoutput file_;
  std::uint64_t count_ = 0;
};

}  // namespace

bool ownstl(std::string_view head) { return head.starts_with("binary STL by wgstool: "); }

std::unique_ptr<modelwriter> makestlwriter(const std::string& path, const std::string& title) {
  return std::make_unique<stlwriter>(path, title);
}

}  // namespace wgstool
