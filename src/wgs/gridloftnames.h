// The names of a model's networks, in one table: the suffixes gridloft gives a component's
// networks (NAME-UPPER, NAME-LOWER, NAME-TIP(L), NAME-TIP(R), NAME-BASE) and the one join adds
// for a nose it closes (NAME-NOSE); and the names join gives the networks of a body it re-makes:
// a stem of at most 6 characters (the body's first 6, or fewer and a number when another body
// has them), a hyphen and at most 3 more, so that every name stays apart in the first 10
// characters that panel codes keep:
//   STEM-1A, STEM-12C   the band (A to Z) of a slab (1 to 99) of the body;
//   STEM-B2, STEM-B3    the further parts of its base (the first keeps NAME-BASE);
//   STEM-N2, STEM-N3    the further parts of a nose join closed (the first is NAME-NOSE).
// A wing surface join re-makes around another wing's end keeps its name for its first piece and
// numbers the others after its suffix: NAME-LOWER, NAME-LOWER2, NAME-LOWER3 (up to 99), each read
// back as the surface it was cut from.
// Every name made here reads back to what made it (readpiece, suffixof).
//
// Pure functions of their arguments, safe on any thread; nothing throws but std::bad_alloc. The
// table and suffixtext are constants in this header alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wgs {

/// What part of its component a suffixed network is.
enum class namepart { upper, lower, rootcap, tipcap, base, nose };

/// One suffix and the part it names.
struct namesuffix {
  std::string_view text;  ///< as written after the component's name: "-UPPER"
  namepart part;          ///< what it makes the network
};

/// Every suffix, in the order gridloft writes a component's networks, and join's -NOSE.
inline constexpr namesuffix namesuffixes[] = {
    {"-UPPER", namepart::upper},   {"-LOWER", namepart::lower}, {"-TIP(L)", namepart::rootcap},
    {"-TIP(R)", namepart::tipcap}, {"-BASE", namepart::base},   {"-NOSE", namepart::nose},
};

/// The suffix of a part: "-UPPER" for namepart::upper. A constant, so that gridloft, which writes
/// the names, takes them from this table without linking the reader.
constexpr std::string_view suffixtext(namepart part) {
  for (const namesuffix& s : namesuffixes) {
    if (s.part == part) return s.text;
  }
  return {};
}

/// A name read as a component's stem and a suffix.
struct suffixedname {
  std::string stem;       ///< the component's name: all before the suffix
  namepart part;          ///< what the suffix makes the network
  std::size_t piece = 0;  ///< of a surface re-made in pieces, which one, from 0 (the unnumbered)
};

/// How many pieces a surface can be re-made in and still have each named apart.
inline constexpr std::size_t mostsurfacepieces = 99;

/// The stem and part of `name` (as it stands: blanks are the caller's to take off), or nothing
/// when it ends in no suffix or is a suffix alone. An upper or lower surface's suffix may carry
/// a piece's number, 2 to 99 without a leading zero: "WING-LOWER2" is piece 1 of WING's lower.
std::optional<suffixedname> suffixof(std::string_view name);

/// The name of a component's network: `stem` and the suffix of `part`.
std::string suffixedas(std::string_view stem, namepart part);

/// The name of piece `piece` (from 0) of a component's upper or lower surface: "WING-LOWER" for
/// piece 0, "WING-LOWER2" for piece 1.
std::string surfacepiecename(std::string_view stem, namepart part, std::size_t piece);

/// The wing a component's name makes it a panel of: the name up to its first hyphen, so that
/// WING-INBOARD and WING-OUTBOARD are panels of WING (all of a name without one).
std::string wingstem(std::string_view name);

/// How long a stem of a re-made body's networks is at most, and how many slabs and bands a body
/// can be cut into and still have each network named apart.
inline constexpr std::size_t mostpiecestem = 6;
inline constexpr std::size_t mostslabs = 99;
inline constexpr std::size_t mostbands = 26;

/// The stem join starts from for a body: its first 6 characters.
std::string bodystem(std::string_view body);

/// What a name of a re-made body's network is.
enum class piecekind { band, basepart, nosepart };

/// A name of a re-made body's network read back: its stem and what it numbers, from 0.
struct piecename {
  std::string stem;                  ///< all before the last hyphen
  piecekind kind = piecekind::band;  ///< a band, or a further part of a base or nose
  std::size_t slab = 0;  ///< a band's slab
  std::size_t band = 0;  ///< a band's place around the body
  std::size_t part = 0;  ///< a base's or nose's part, from 1 (part 0 keeps the suffixed name)
};

/// The name of band `band` of slab `slab`: "STEM-1A" for (0, 0), "STEM-12C" for (11, 2).
std::string bandname(std::string_view stem, std::size_t slab, std::size_t band);

/// The name of part `part` (from 1) of a base or nose: "STEM-B2" for (basepart, 1).
std::string partname(std::string_view stem, piecekind kind, std::size_t part);

/// `name` (as it stands) read as a re-made body's network, or nothing when no name made above
/// is like it: a stem of 1 to 6 characters, then a slab's number from 1 to 99 and one capital,
/// or B or N and a part's number from 2, without leading zeros.
std::optional<piecename> readpiece(std::string_view name);

}  // namespace wgs
