// Finding values that are not finite in a network placed by its header, and the lines about them
// on standard error.
#include "wgstool/common/nonfinite.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "wgstool/common/commandline.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

// Counts a value that is not finite, keeping where the first stands.
void add(nonfinitevalues& found, std::size_t l, std::size_t p, int a, float v) {
  if (found.count++ == 0) found.line = l + 1, found.point = p + 1, found.axis = a, found.value = v;
}

// A NaN's sign bit means nothing and differs between libraries, so it is not shown.
std::string valuetext(float v) { return std::isnan(v) ? "nan" : shortreal(v); }

// "1 value is", "3 values are".
std::string countedare(std::size_t n, const std::string& thing) {
  return counted(n, thing + " is", thing + "s are");
}

// "2 header values are not finite (rotation x = inf, scale y = nan)", or "" when all are.
std::string headertext(const wgs::header& h, std::size_t& count) {
  const std::pair<const char*, const std::array<float, 3>*> groups[] = {
      {"rotation", &h.rotation}, {"translation", &h.translation}, {"scale", &h.scale}};
  std::string list;
  count = 0;
  for (const auto& [name, values] : groups) {
    for (int a = 0; a < 3; ++a) {
      const float v = (*values)[static_cast<std::size_t>(a)];
      if (std::isfinite(v)) continue;
      list += std::string(count++ == 0 ? "" : ", ") + name + " " + axisname(a) + " = " + valuetext(v);
    }
  }
  if (count == 0) return {};
  return countedare(count, "header value") + " not finite (" + list + ")";
}

nonfinitevalues scan(const wgs::network& read, const wgs::placement& where, const wgs::image& copy) {
  nonfinitevalues found;
  const bool asread = where.identity() && copy.local == wgs::nosymmetry;
  for (std::size_t l = 0; l < read.lines(); ++l) {
    for (std::size_t p = 0; p < read.perline(); ++p) {
      const wgs::point3 q = asread ? read.at(l, p) : wgs::place(where, copy, read.at(l, p));
      for (int a = 0; a < 3; ++a) {
        if (!std::isfinite(q[a])) add(found, l, p, a, q[a]);
      }
    }
  }
  return found;
}

}  // namespace

nonfinitelog::nonfinitelog(std::string input, std::string_view fate)
    : input_(std::move(input)), fate_(fate) {}

void nonfinitelog::look(const wgs::network& read) {
  const wgs::image itself{};
  look(read, std::span<const wgs::image>(&itself, 1));
}

void nonfinitelog::look(const wgs::network& read, std::span<const wgs::image> copies) {
  std::size_t badheader = 0;
  std::string text = headertext(read.head, badheader);
  const wgs::placement where(read.head);
  bool readfinite = true;
  for (const float v : read.xyz) readfinite = readfinite && std::isfinite(v);
  // The network's own values, or when they are all finite, those of the first image that has
  // some (an image repeats the network's values, but a local one, reflected before the
  // placement, can overflow where the network does not).
  std::size_t placedcount = 0;
  for (const wgs::image& copy : copies) {
    const nonfinitevalues found = scan(read, where, copy);
    if (found.count == 0) continue;
    const bool image = copy.local != wgs::nosymmetry || copy.global != wgs::nosymmetry;
    placedcount = found.count;
    if (!text.empty()) text += "; ";
    text += countedare(found.count, "value") + " not finite" +
            (where.identity() && !image ? "" : " once placed") + ", the first " +
            axisname(found.axis) + " = " + valuetext(found.value) + " at line " +
            std::to_string(found.line) + " point " + std::to_string(found.point);
    if (image) text += " of " + wgs::imagename(read.name, copy);
    if (readfinite && badheader == 0) text += " (the placement overflows)";
    break;
  }
  if (text.empty()) return;
  total_ += badheader + placedcount;
  std::fprintf(stderr, "wgstool: %s:%zu: network %zu '%s': %s\n", input_.c_str(), read.nameline,
               read.number, read.name.c_str(), text.c_str());
}

int nonfinitelog::status() const { return nonfinitestatus(input_, total_, fate_); }

nonfinitevalues findnonfinitevalues(const wgs::network& net) {
  return findnonfinitevalues(net, 0, net.xyz.size());
}

nonfinitevalues findnonfinitevalues(const wgs::network& net, std::size_t first, std::size_t last) {
  nonfinitevalues found;
  for (std::size_t i = first; i < last; ++i) {
    if (std::isfinite(net.xyz[i])) continue;
    add(found, i / 3 / net.perline(), i / 3 % net.perline(), static_cast<int>(i % 3), net.xyz[i]);
  }
  return found;
}

std::size_t nonfiniteheadervalues(const wgs::header& h) {
  std::size_t count = 0;
  headertext(h, count);
  return count;
}

int nonfinitestatus(const std::string& input, std::size_t count, std::string_view fate) {
  if (count == 0) return exitsuccess;
  const std::string what = counted(count, "value that is", "values that are");
  std::fprintf(stderr, "wgstool: %s has %s not finite; %.*s\n", input.c_str(), what.c_str(),
               static_cast<int>(fate.size()), fate.data());
  return exitmalformed;
}

}  // namespace wgstool
