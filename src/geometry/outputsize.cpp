// The bytes of a component's records, from the layout the network writer and the free-format
// lines keep, and the refusal over the room.
#include "geometry/outputsize.h"

#include <string>

#include "geometry/freeformat.h"
#include "geometry/workingstorage.h"
#include "wgs/gridloftnames.h"

namespace gridloftutilities {

// The suffixes of the networks written here, from the one table of names.
constexpr std::string_view uppersuffix = wgs::suffixtext(wgs::namepart::upper);
constexpr std::string_view lowersuffix = wgs::suffixtext(wgs::namepart::lower);
constexpr std::string_view rootcapsuffix = wgs::suffixtext(wgs::namepart::rootcap);
constexpr std::string_view tipcapsuffix = wgs::suffixtext(wgs::namepart::tipcap);
constexpr std::string_view basesuffix = wgs::suffixtext(wgs::namepart::base);

namespace {

// A header field: six columns, or a blank and the digits of a wider value.
std::uint64_t fieldwidth(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return digits.size() <= 6 ? 6 : digits.size() + 1;
}

// One network record: name line, header line, and per network line three numbers of 13 columns
// a point, six numbers to a text line, each text line ended.
std::uint64_t networkbytes(std::string_view name, std::string_view suffix, std::int64_t number,
                           std::int64_t lines, std::int64_t points) {
  const std::uint64_t nameline = name.size() + suffix.size() + 3;
  const std::uint64_t header =
      fieldwidth(number) + fieldwidth(lines) + fieldwidth(points) + 32 + 1;
  const std::uint64_t n = static_cast<std::uint64_t>(points);
  const std::uint64_t perline = 39 * n + (n + 1) / 2;
  return nameline + header + static_cast<std::uint64_t>(lines) * perline;
}

// A body's four angle tables: "theta" alone, the angles, then the sines and cosines after their
// labels; each real item 16 columns and a blank before every item but the line's first.
std::uint64_t angletablebytes(std::uint64_t points) {
  const std::uint64_t items = 17 * points - 1;
  return (1 + 5 + 1) + (1 + items + 1) + 2 * (1 + 6 + 1 + items + 1);
}

std::string roomtext(const outputbytes& bytes, bool wgs, bool dbg) {
  std::string text;
  if (wgs && bytes.wgs > 0) text = sizetext(bytes.wgs) + " to gridloft.wgs";
  if (dbg && bytes.dbg > 0) {
    if (!text.empty()) text += " and ";
    text += sizetext(bytes.dbg) + " to gridloft.dbg";
  }
  return text;
}

}  // namespace

outputbytes wingoutput(const geometryparameters& p) {
  outputbytes bytes;
  if (p.rows < 1 || p.cols < 1 || (p.tipy == p.rooty && p.tipz == p.rootz)) return bytes;
  const std::string_view name = trimmed(p.name);
  const std::int64_t points = std::int64_t{p.rows} + 1;
  const std::int64_t stations = std::int64_t{p.cols} + 1;
  const bool thin = p.tcroot == 0.0f && p.tctip == 0.0f;
  const bool central = p.rooty == 0.0f && p.tipy == 0.0f;
  std::int64_t number = p.nets;
  const auto add = [&](std::string_view suffix, std::int64_t lines) {
    bytes.wgs += networkbytes(name, suffix, ++number, lines, points);
  };
  if (!thin && !central) add(uppersuffix, stations);
  add(lowersuffix, stations);
  if (p.lefttip && !thin && p.rootle < p.rootte) add(rootcapsuffix, 3);
  if (p.righttip && !thin && p.tiple < p.tipte) add(tipcapsuffix, 3);
  return bytes;
}

outputbytes bodyoutput(const geometryparameters& p) {
  outputbytes bytes;
  if (p.nfs < 0 || p.ntheta < 0) return bytes;
  const std::string_view name = trimmed(p.name);
  const std::int64_t points = std::int64_t{p.ntheta} + 1;
  bytes.wgs = networkbytes(name, "", std::int64_t{p.nets} + 1, p.nfs, points);
  if (p.makebase && p.nfs > 0) bytes.wgs += networkbytes(name, basesuffix, std::int64_t{p.nets} + 2, 2, points);
  bytes.dbg = angletablebytes(static_cast<std::uint64_t>(points));
  return bytes;
}

void takeroom(std::string_view component, std::string_view name, const outputbytes& bytes) {
  if (roomsource == nullptr) return;
  const outputroom room = roomsource();
  const auto refuse = [&](bool wgs, bool dbg, std::uint64_t free, const char* where) {
    throw gridtoolarge("no room: " + std::string(component) + " " + std::string(name) +
                       " would write " + roomtext(bytes, wgs, dbg) + ", more than the " +
                       sizetext(free) + " free on " + where);
  };
  if (room.shared && room.wgs && room.dbg) {
    if (bytes.wgs + bytes.dbg > *room.wgs) refuse(true, true, *room.wgs, "their file system");
    return;
  }
  if (room.wgs && bytes.wgs > *room.wgs) refuse(true, false, *room.wgs, "its file system");
  if (room.dbg && bytes.dbg > *room.dbg) refuse(false, true, *room.dbg, "its file system");
}

}  // namespace gridloftutilities
