// Making and reading the names of a model's networks.
#include "wgs/gridloftnames.h"

#include <algorithm>

namespace wgs {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The number of a piece's name read from `text`: digits without a leading zero, all of it.
std::optional<std::size_t> number(std::string_view text) {
  // At most two digits without a leading zero keep the result within 1 to 99, so it cannot
  // overflow, callers can subtract 1 without wrapping, and each number has just one spelling.
  if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
  std::size_t n = 0;
  for (const char c : text) {
    if (!digit(c)) return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

}  // namespace

std::optional<suffixedname> suffixof(std::string_view name) {
  for (const namesuffix& s : namesuffixes) {
    // The strict size comparison refuses a name that is nothing but a suffix, so the stem is never
    // empty.
    if (name.size() > s.text.size() && name.ends_with(s.text)) {
      return suffixedname{std::string(name.substr(0, name.size() - s.text.size())), s.part};
    }
  }
  // A surface's further piece: the suffix, then its number.
  const std::size_t digits = name.size() - name.find_last_not_of("0123456789") - 1;
  if (digits == 0 || digits == name.size()) return std::nullopt;
  const std::optional<std::size_t> n = number(name.substr(name.size() - digits));
  // The first piece carries no number, so a written 1 is refused; a 2 gives piece 1, the reverse
  // of surfacepiecename.
  if (!n || *n < 2) return std::nullopt;
  const std::string_view rest = name.substr(0, name.size() - digits);
  for (const namepart part : {namepart::upper, namepart::lower}) {
    const std::string_view text = suffixtext(part);
    if (rest.size() > text.size() && rest.ends_with(text)) {
      return suffixedname{std::string(rest.substr(0, rest.size() - text.size())), part, *n - 1};
    }
  }
  return std::nullopt;
}

std::string surfacepiecename(std::string_view stem, namepart part, std::size_t piece) {
  std::string name = suffixedas(stem, part);
  if (piece > 0) name += std::to_string(piece + 1);
  return name;
}

std::string suffixedas(std::string_view stem, namepart part) {
  std::string name(stem);
  name += suffixtext(part);
  return name;
}

// Without a hyphen, find gives npos and the whole name is the stem.
std::string wingstem(std::string_view name) { return std::string(name.substr(0, name.find('-'))); }

std::string bodystem(std::string_view body) {
  // Cut to the longest stem that readpiece accepts.
  return std::string(body.substr(0, std::min(body.size(), mostpiecestem)));
}

std::string bandname(std::string_view stem, std::size_t slab, std::size_t band) {
  std::string name(stem);
  name += '-';
  // Slabs count from 0 but are written from 1: slab 2, band 0 ends the name in "-3A".
  name += std::to_string(slab + 1);
  name += static_cast<char>('A' + band % mostbands);
  return name;
}

std::string partname(std::string_view stem, piecekind kind, std::size_t part) {
  std::string name(stem);
  name += kind == piecekind::nosepart ? "-N" : "-B";
  name += std::to_string(part + 1);
  return name;
}

std::optional<piecename> readpiece(std::string_view name) {
  // Splitting at the last hyphen lets the stem contain hyphens itself.
  const std::size_t hyphen = name.rfind('-');
  if (hyphen == std::string_view::npos || hyphen == 0 || hyphen > mostpiecestem) return std::nullopt;
  const std::string_view tail = name.substr(hyphen + 1);
  if (tail.size() < 2) return std::nullopt;
  piecename piece;
  piece.stem = std::string(name.substr(0, hyphen));
  // The first character decides the kind: a band's tail starts with its slab number, so "3B" is
  // not taken for a base part.
  if (tail[0] == 'B' || tail[0] == 'N') {
    const std::optional<std::size_t> n = number(tail.substr(1));
    if (!n || *n < 2) return std::nullopt;
    piece.kind = tail[0] == 'B' ? piecekind::basepart : piecekind::nosepart;
    piece.part = *n - 1;
    return piece;
  }
  const char letter = tail.back();
  const std::optional<std::size_t> n = number(tail.substr(0, tail.size() - 1));
  if (!n || letter < 'A' || letter > 'Z') return std::nullopt;
  // "3B" gives slab 2 and band 1.
  piece.slab = *n - 1;
  piece.band = static_cast<std::size_t>(letter - 'A');
  return piece;
}

}  // namespace wgs
