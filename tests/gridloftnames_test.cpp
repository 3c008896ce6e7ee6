// The names of a model's networks: every name made reads back, and no other name does.
#include "wgs/gridloftnames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using wgs::namepart;
using wgs::piecekind;

TEST(gridloftnames, EverySuffixedNameReadsBackToItsStemAndPart) {
  // Stems as gridloft and join leave them: blanks and hyphens inside, a suffix-like ending.
  for (const char* stem : {"W", "WING", "WING-INBOARD", "my wing", "FIN-UPPER"}) {
    for (const wgs::namesuffix& s : wgs::namesuffixes) {
      const std::string name = wgs::suffixedas(stem, s.part);
      const auto read = wgs::suffixof(name);
      // A fatal assertion, because the lines below dereference the optional.
      ASSERT_TRUE(read) << name;
      // Only the last suffix may come off: "FIN-UPPER-TIP(R)" has to give back the stem
      // "FIN-UPPER", not "FIN".
      EXPECT_EQ(read->stem, stem) << name;
      EXPECT_EQ(read->part, s.part) << name;
      // The two readers must not overlap: a name that carries a suffix may not also read as a
      // piece of a body.
      EXPECT_FALSE(wgs::readpiece(name)) << name;
    }
  }
  // The loop shows only that writer and reader agree, so a spelling changed in both would pass it;
  // these literals pin the text itself.
  EXPECT_EQ(wgs::suffixedas("WING", namepart::rootcap), "WING-TIP(L)");
  EXPECT_EQ(wgs::suffixedas("WING", namepart::tipcap), "WING-TIP(R)");
  EXPECT_EQ(wgs::suffixedas("POD", namepart::nose), "POD-NOSE");
  // Refused in turn: two names with nothing before the suffix, one with no suffix, a trailing
  // blank, lower case, and a cap without its (L) or (R).
  for (const char* name : {"-UPPER", "-BASE", "WING", "WING-UPPER ", "WING-upper", "WING-TIP"}) {
    EXPECT_FALSE(wgs::suffixof(name)) << name;
  }
}

TEST(gridloftnames, EveryPieceNameReadsBackAndStaysWithinTenCharacters) {
  // Stems join makes: a short body's whole name, a long one's first 6, and the stems of a second
  // body of the same first 6 (5 characters and a digit, 4 and two).
  for (const std::string& stem :
       {std::string("P"), wgs::bodystem("TUBE"), wgs::bodystem("FUSELAGE"), std::string("TUBEO2"),
        std::string("TUBE12"), std::string("F-1")}) {
    // Slab and band count from 0 here, but the name shows the slab from 1 and the band as a letter
    // from A, so (11, 2) is written "12C".
    for (std::size_t slab = 0; slab < wgs::mostslabs; ++slab) {
      for (std::size_t band = 0; band < wgs::mostbands; ++band) {
        const std::string name = wgs::bandname(stem, slab, band);
        const auto read = wgs::readpiece(name);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->stem, stem) << name;
        EXPECT_EQ(read->kind, piecekind::band) << name;
        EXPECT_EQ(read->slab, slab) << name;
        EXPECT_EQ(read->band, band) << name;
        // The longest case is a stem of 6, the hyphen, two digits and a letter: 6 + 1 + 2 + 1 =
        // 10.
        EXPECT_LE(name.size(), 10u) << name;
      }
    }
    for (const piecekind kind : {piecekind::basepart, piecekind::nosepart}) {
      // Starts at 1 because part 0 has no numbered name: part 1 is written "B2", and "FUSELA-B1"
      // is refused further down.
      for (std::size_t part = 1; part < wgs::mostbands; ++part) {
        const std::string name = wgs::partname(stem, kind, part);
        const auto read = wgs::readpiece(name);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->stem, stem) << name;
        EXPECT_EQ(read->kind, kind) << name;
        EXPECT_EQ(read->part, part) << name;
        EXPECT_FALSE(wgs::suffixof(name)) << name;
      }
    }
  }
  EXPECT_EQ(wgs::bodystem("FUSELAGE"), "FUSELA");
  EXPECT_EQ(wgs::bandname("FUSELA", 0, 0), "FUSELA-1A");
  EXPECT_EQ(wgs::bandname("FUSELA", 11, 2), "FUSELA-12C");
  EXPECT_EQ(wgs::partname("FUSELA", piecekind::basepart, 1), "FUSELA-B2");
  EXPECT_EQ(wgs::partname("POD", piecekind::nosepart, 2), "POD-N3");
}

TEST(gridloftnames, ASurfacesPiecesReadBackAsThatSurface) {
  for (const char* stem : {"W", "TAILPLANE", "WING-INBOARD", "FIN-UPPER"}) {
    for (const namepart part : {namepart::upper, namepart::lower}) {
      // Piece 0 carries the plain suffix and later ones add their index plus one, so piece 2 of a
      // lower surface ends in "-LOWER3".
      for (std::size_t piece = 0; piece < wgs::mostsurfacepieces; ++piece) {
        const std::string name = wgs::surfacepiecename(stem, part, piece);
        const auto read = wgs::suffixof(name);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->stem, stem) << name;
        EXPECT_EQ(read->part, part) << name;
        EXPECT_EQ(read->piece, piece) << name;
      }
    }
  }
  EXPECT_EQ(wgs::surfacepiecename("TAIL", namepart::lower, 0), "TAIL-LOWER");
  EXPECT_EQ(wgs::surfacepiecename("TAIL", namepart::lower, 2), "TAIL-LOWER3");
  // Only a surface's suffix takes a number, and only as a piece's name is written.
  for (const char* name : {"TAIL-LOWER1", "TAIL-LOWER0", "TAIL-LOWER02", "TAIL-LOWER100", "TAIL-BASE2",
                           "TAIL-TIP(L)2", "-LOWER2", "TAIL-LOWER2A", "TAIL2", "123"}) {
    // Accepting "TAIL-LOWER1" would give piece 0 a second spelling beside "TAIL-LOWER"; a leading
    // zero as in "02" would do the same for piece 1.
    EXPECT_FALSE(wgs::suffixof(name)) << name;
  }
}

TEST(gridloftnames, AWingIsTheStemBeforeTheFirstHyphen) {
  const struct {
    const char* name;
    const char* wing;
  } rows[] = {{"WING-INBOARD", "WING"}, {"WING-OUTBOARD-2", "WING"}, {"WING", "WING"}, {"-FIN", ""}};
  // The cut is at the first hyphen, not the last, so "WING-OUTBOARD-2" gives "WING"; a name
  // without one is returned whole, and a leading hyphen leaves an empty stem.
  for (const auto& r : rows) EXPECT_EQ(wgs::wingstem(r.name), r.wing) << r.name;
}

TEST(gridloftnames, NamesJoinNeverMakesAreNoPieces) {
  for (const char* name :
       {"FUSELAGE-1A", "FUSELA-AB", "FUSELA-1a", "FUSELA-01A", "FUSELA-100A", "FUSELA-1AB", "FUSELA-B",
        "FUSELA-B0", "FUSELA-B1", "FUSELA-N02", "FUSELA-BL", "FUSELA-BM", "FUSELAGE-BASE", "-1A",
        "WING-2", "WING", "FUSELA-1A "}) {
    // "FUSELAGE-1A" fails on its stem alone, 8 characters where bodystem keeps 6.
    EXPECT_FALSE(wgs::readpiece(name)) << name;
  }
}

}  // namespace
