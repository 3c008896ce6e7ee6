// The WGS writer: title, name, header and point lines through gridloft's line writers.
#include "wgstool/export/wgswriter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "io/getdatetimestr.h"

#include "geometry/freeformat.h"
#include "geometry/networkwriter.h"
#include "geometry/parameters.h"
#include "geometry/pointformat.h"
#include "wgs/freefield.h"
#include "wgs/parallel.h"
#include "wgstool/export/formats.h"
#include "wgstool/export/pointfields.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/mayreplace.h"

namespace wgstool {

namespace {

// A header real as short as it reads back exactly: "0", "1", "12.5"; the words of the point
// fields for values that are not finite, which every reader of those takes.
std::string headerreal(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char text[32];
  return std::string(text, exactreal(text, value));
}

}  // namespace

std::string headertail(const wgs::header& head) {
  // The spacing of gridloft's tail: one blank before the local code, four before the rotation,
  // three before the translation and the scale, four before the global code.
  std::string tail(1, ' ');
  tail += std::to_string(head.localsymmetry);
  const char* before[] = {"    ", "   ", "   "};
  const std::array<float, 3>* groups[] = {&head.rotation, &head.translation, &head.scale};
  for (int g = 0; g < 3; ++g) {
    tail += before[g];
    for (int k = 0; k < 3; ++k) {
      if (k > 0) tail += ' ';
      tail += headerreal((*groups[g])[static_cast<std::size_t>(k)]);
    }
  }
  tail += "    ";
  tail += std::to_string(head.globalsymmetry);
  return tail;
}

float asstored(float value) {
  char field[gridloftutilities::pointfieldwidth];
  const char* end = gridloftutilities::formatpoint(value, field);
  std::string_view text(field, static_cast<std::size_t>(end - field));
  text.remove_prefix(text.find_first_not_of(' '));
  float stored = value;
  wgs::parsereal(text, stored);
  return stored;
}

namespace {

constexpr std::string_view ownprefix = " Created by wgstool ";

}  // namespace

std::string wgstooltitle(std::string_view input) {
  std::size_t cut = std::min(input.size(), gridloftutilities::filenamelength);
  // Back to the first byte of a character, so that the title stays valid UTF-8.
  while (cut < input.size() && cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  std::string name(input.substr(0, cut));
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  // The writer puts the leading blank before it.
  return std::string(ownprefix.substr(1)) + "from " + name + " on " + gridloftutilities::getdatetimestr();
}

wgswriter::wgswriter(gridloftutilities::outputsink& out, std::string_view title) : out_(out) {
  gridloftutilities::freeline(out_).text(title).end();
}

void wgswriter::write(std::string_view name, const wgs::header& head, std::span<const float> xyz) {
  begin(name, head);
  const std::size_t perline = 3 * static_cast<std::size_t>(head.points);
  const std::size_t lines = static_cast<std::size_t>(head.lines);
  // A large network's lines are made into text side by side, a block of them at a time (so that
  // what is held follows the block, not the network), and written in order.
  constexpr std::size_t block = 64, large = 1u << 16;
  if (lines * perline < large) {
    for (std::size_t l = 0; l < lines; ++l) writepointline(out_, xyz.subspan(l * perline, perline));
    return;
  }
  std::vector<std::string> texts(block);
  for (std::size_t first = 0; first < lines; first += block) {
    const std::size_t count = std::min(block, lines - first);
    wgs::inparallel(count, [&](std::size_t k) {
      gridloftutilities::memorysink text("line", 8192);
      writepointline(text, xyz.subspan((first + k) * perline, perline));
      texts[k] = text.text();
    });
    for (std::size_t k = 0; k < count; ++k) out_.write(texts[k]);
  }
}

void wgswriter::begin(std::string_view name, const wgs::header& head) {
  ++count_;
  out_.put('\'');
  out_.write(name);
  out_.put('\'');
  out_.endline();
  const std::string tail = headertail(head);
  gridloftutilities::writeheader(out_, static_cast<std::int64_t>(count_), head.lines, head.points,
                                 tail);
}

namespace {

class wgsmodelwriter final : public modelwriter {
 public:
  wgsmodelwriter(const std::string& path, const std::string& title)
      : file_(path), writer_(file_.sink(), title) {}

  void write(const block& b, const wgs::network& grid) override {
    wgs::header head = grid.head;
    head.lines = static_cast<int>(b.lines);
    head.points = static_cast<int>(b.perline);
    if (!b.inverted) {
      writer_.write(b.name, head, grid.xyz);
      return;
    }
    reversed_.resize(grid.xyz.size());
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) {
        const std::size_t from = 3 * (l * b.perline + p);
        const std::size_t to = 3 * (l * b.perline + b.perline - 1 - p);
        for (std::size_t axis = 0; axis < 3; ++axis) reversed_[to + axis] = grid.xyz[from + axis];
      }
    }
    writer_.write(b.name, head, reversed_);
  }
  void finish() override { file_.commit(); }
  void discard() override { file_.abandon(); }

 private:
  atomicoutput file_;
  wgswriter writer_;
  std::vector<float> reversed_;
};

}  // namespace

bool ownwgs(std::string_view head) {
  // wgstool's title line (gridloft writes the same layout under a title of its own), then
  // either nothing (a file of no network) or a name between apostrophes and a header whose
  // first 18 columns are the three counts, right-aligned in 6 columns each.
  const std::string_view title = headline(head, 0);
  if (!title.starts_with(ownprefix)) return false;
  if (head.size() == title.size() + 1) return true;
  const std::string_view name = headline(head, 1);
  const std::string_view counts = headline(head, 2);
  if (name.size() < 2 || name.front() != '\'' || name.back() != '\'') return false;
  if (counts.size() < 18) return false;
  for (std::size_t field = 0; field < 18; field += 6) {
    const std::string_view text = counts.substr(field, 6);
    const std::size_t digits = text.find_first_not_of(' ');
    if (digits == std::string_view::npos) return false;
    for (const char c : text.substr(digits)) {
      if (c < '0' || c > '9') return false;
    }
  }
  return true;
}

std::unique_ptr<modelwriter> makewgswriter(const std::string& path, const std::string& title) {
  return std::make_unique<wgsmodelwriter>(path, title);
}

}  // namespace wgstool
