// Classes, wakes, names and leaving-out of networks in a deck, on small models made here whose
// expected plans are worked out by hand in the comments.
#include "wgstool/panair/deckplan.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using wgstool::panair::boundary;
using wgstool::panair::deckedge;
using wgstool::panair::deckmodel;
using wgstool::panair::deckoptions;
using wgstool::panair::deckplan;
using wgstool::panair::modelnetwork;
using wgstool::panair::plandeck;

// A network of `lines` x `points`, point p of line l at where(l, p).
modelnetwork grid(const std::string& name, std::size_t lines, std::size_t points,
                  const std::function<wgs::point3(std::size_t, std::size_t)>& where,
                  bool inplane = false) {
  modelnetwork m;
  m.net.number = 1;
  m.net.name = name;
  m.net.head.lines = static_cast<int>(lines);
  m.net.head.points = static_cast<int>(points);
  for (std::size_t l = 0; l < lines; ++l) {
    for (std::size_t p = 0; p < points; ++p) {
      const wgs::point3 q = where(l, p);
      m.net.xyz.insert(m.net.xyz.end(), {q.x, q.y, q.z});
    }
  }
  m.inplane = inplane;
  return m;
}

// A wing panel of chord 1 from y = 1 to y = 2 with a thickness bump t * x (1 - x): its upper
// surface from the trailing edge forward, its lower surface forward to aft, as gridloft writes
// them; with t = 0 the lower surface alone is a thin panel.
modelnetwork surface(const std::string& name, bool upper, float t) {
  return grid(name, 3, 5, [=](std::size_t l, std::size_t p) {
    const float x = upper ? 1.0f - p / 4.0f : p / 4.0f;
    const float z = (upper ? t : -t) * x * (1 - x);
    return wgs::point3{x, 1.0f + l / 2.0f, z};
  });
}

deckplan plan(std::vector<modelnetwork> networks, bool half = true) {
  deckmodel model;
  model.networks = std::move(networks);
  for (std::size_t i = 0; i < model.networks.size(); ++i) model.networks[i].net.number = i + 1;
  model.halfmodel = half;
  model.reference.chord = 1;
  model.tolerance = 1e-5f;
  deckoptions options;
  options.alpha = {2, 4};
  return plandeck(model, options);
}

TEST(deckplan, ClassesAndWakesByGridloftsNames) {
  const deckplan p = plan({surface("W-UPPER", true, 0.4f), surface("W-LOWER", false, 0.4f),
                           surface("T-LOWER", false, 0)});
  ASSERT_EQ(p.d.networks.size(), 3u);
  EXPECT_EQ(p.d.networks[0].kt, boundary::thick);
  EXPECT_EQ(p.d.networks[1].kt, boundary::thick);
  EXPECT_EQ(p.d.networks[2].kt, boundary::thin);  // a flat LOWER without an UPPER
  // Rows are the points of a line, columns the lines.
  EXPECT_EQ(p.d.networks[0].rows, 5u);
  EXPECT_EQ(p.d.networks[0].columns, 3u);
  ASSERT_EQ(p.d.wakes.size(), 2u);
  // The upper surface's first row (its trailing edge), the thin sheet's last row; both end 10
  // chords behind the last point, x = 1.
  EXPECT_EQ(p.d.wakes[0].parent, "W-UPPER");
  EXPECT_EQ(p.d.wakes[0].edge, deckedge::firstrow);
  EXPECT_EQ(p.d.wakes[1].parent, "T-LOWER");
  EXPECT_EQ(p.d.wakes[1].edge, deckedge::lastrow);
  EXPECT_EQ(p.d.wakes[0].xend, 11.0);
  EXPECT_EQ(p.d.wakes[0].matching, 0);
  EXPECT_EQ(p.d.wakes[0].name, "W-WAKE");
  EXPECT_TRUE(p.errors.empty());
}

// A piece of a lower surface of chord 1 between the stations y0 and y1 (two lines), its points
// forward to aft, bent by t * x (1 - x) in z.
modelnetwork sheetpiece(const std::string& name, float y0, float y1, float t) {
  return grid(name, 2, 5, [=](std::size_t l, std::size_t p) {
    const float x = p / 4.0f;
    return wgs::point3{x, l == 0 ? y0 : y1, t * x * (1 - x)};
  });
}

TEST(deckplan, ThePiecesOfASheetAreOneSurface) {
  // Both pieces flat: one thin sheet, a wake from each piece's last row (its trailing edge),
  // named for the piece it trails. The second piece bent: the sheet is not flat, so neither
  // piece is a thin sheet, though the first is flat; each still has its wake.
  for (const float bend : {0.0f, 0.2f}) {
    const deckplan p = plan({sheetpiece("T-LOWER", 1, 1.5f, 0), sheetpiece("T-LOWER2", 1.5f, 2, bend)});
    ASSERT_EQ(p.d.networks.size(), 2u) << bend;
    const boundary kt = bend == 0 ? boundary::thin : boundary::thick;
    EXPECT_EQ(p.d.networks[0].kt, kt) << bend;
    EXPECT_EQ(p.d.networks[1].kt, kt) << bend;
    ASSERT_EQ(p.d.wakes.size(), 2u) << bend;
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(p.d.wakes[k].parent, k == 0 ? "T-LOWER" : "T-LOWER2") << bend;
      EXPECT_EQ(p.d.wakes[k].name, k == 0 ? "T-WAKE" : "T-WAKE2") << bend;
      EXPECT_EQ(p.d.wakes[k].edge, deckedge::lastrow) << bend;
    }
  }
}

TEST(deckplan, ABasesWakeLeavesTheRimItSharesWithItsBody) {
  // A cylinder of radius 1 from x = 0 to 2, half round (y >= 0), and its flat base at x = 2.
  const auto ring = [](std::size_t l, std::size_t p, float r) {
    const float a = 3.14159265f * p / 4.0f;
    return wgs::point3{2.0f * l, r * std::sin(a), r * std::cos(a)};
  };
  const deckplan p =
      plan({grid("B", 2, 5, [&](std::size_t l, std::size_t q) { return ring(l, q, 1); }),
            grid("B-BASE", 2, 5, [&](std::size_t l, std::size_t q) {
              const wgs::point3 rim = ring(1, q, 1);
              return l == 0 ? rim : wgs::point3{2, 0, 0};
            })});
  ASSERT_EQ(p.d.networks.size(), 2u);
  EXPECT_EQ(p.d.networks[1].kt, boundary::base);
  ASSERT_EQ(p.d.wakes.size(), 1u);
  EXPECT_EQ(p.d.wakes[0].parent, "B");
  EXPECT_EQ(p.d.wakes[0].edge, deckedge::lastcolumn);  // the body's last line: the rim
  EXPECT_EQ(p.d.wakes[0].matching, 1);
}

TEST(deckplan, NetworksAndTrailingEdgesOnThePlaneOfAHalfModel) {
  // A thin fin in y = 0 is left out; a panel whose trailing edge lies on y = 0 (a panel from
  // y = 0 along z, thin) sheds no wake on a half model, and does on a full one.
  const modelnetwork fin = grid("FIN-LOWER", 3, 5, [](std::size_t l, std::size_t p) {
    return wgs::point3{p / 4.0f, 0, 1.0f + l};
  }, true);
  const modelnetwork upright = grid("V-LOWER", 3, 5, [](std::size_t l, std::size_t p) {
    return wgs::point3{p / 4.0f, 0, 1.0f + l};
  });
  const deckplan half = plan({fin, upright});
  ASSERT_EQ(half.d.networks.size(), 1u);
  EXPECT_EQ(half.place[0], -1);
  EXPECT_EQ(half.place[1], 0);
  EXPECT_EQ(half.leftout.size(), 1u);
  EXPECT_TRUE(half.d.wakes.empty());
  ASSERT_EQ(half.notes.size(), 1u);
  const deckplan full = plan({upright}, false);
  EXPECT_EQ(full.d.wakes.size(), 1u);
}

TEST(deckplan, TrailingEdgesByShapeWithoutGridloftsNames) {
  // Two surfaces of a wedge meeting at x = 1 at an acute angle, named by another program; and a
  // flat plate with an aft edge, which becomes a thin sheet. A box-like network that no edge
  // trails stays thick without a wake.
  const modelnetwork top = grid("TOP", 3, 4, [](std::size_t l, std::size_t p) {
    const float x = p / 3.0f;
    return wgs::point3{x, 1.0f + l, 0.1f * (1 - x)};
  });
  const modelnetwork bottom = grid("BOTTOM", 3, 4, [](std::size_t l, std::size_t p) {
    const float x = p / 3.0f;
    return wgs::point3{x, 1.0f + l, -0.1f * (1 - x)};
  });
  const modelnetwork sheet = grid("SHEET", 2, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{5.0f + p, 1.0f + l, 3};
  });
  const modelnetwork disc = grid("DISC", 2, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{-4, 1.0f + l, 1.0f + p};
  });
  const deckplan p = plan({top, bottom, sheet, disc});
  ASSERT_EQ(p.d.wakes.size(), 2u);
  EXPECT_EQ(p.d.wakes[0].parent, "TOP");
  EXPECT_EQ(p.d.wakes[0].edge, deckedge::lastrow);  // the last point of every line, x = 1
  EXPECT_EQ(p.d.wakes[1].parent, "SHEET");
  EXPECT_EQ(p.d.wakes[1].edge, deckedge::lastrow);
  EXPECT_EQ(p.d.networks[0].kt, boundary::thick);
  EXPECT_EQ(p.d.networks[2].kt, boundary::thin);
  EXPECT_EQ(p.d.networks[3].kt, boundary::thick);
}

TEST(deckplan, AWakeThroughAnotherNetworkIsAnError) {
  // A thin panel at z = 0 from x = 0 to 1; behind it at x = 3 a vertical plate spanning z from
  // -1 to 1 across the wake's y: the wake swept aft along x passes through it.
  const modelnetwork plate = grid("P-LOWER", 2, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{p / 2.0f, 1.0f + l, 0};
  });
  const modelnetwork wall = grid("WALL", 2, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{3, 0.5f + 2.0f * l, -1.0f + 2.0f * p};
  });
  const deckplan p = plan({plate, wall});
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_NE(p.errors[0].find("'P-LOWER'"), std::string::npos) << p.errors[0];
  EXPECT_NE(p.errors[0].find("'WALL'"), std::string::npos) << p.errors[0];
  // The same plate with the wall ahead of it (x = -3): clear.
  const modelnetwork ahead = grid("WALL", 2, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{-3, 0.5f + 2.0f * l, -1.0f + 2.0f * p};
  });
  EXPECT_TRUE(plan({plate, ahead}).errors.empty());
}

TEST(deckplan, ACarryOverWakeFillsTheStripBetweenABodysLineAndTheWingsWake) {
  // A thin panel from y = 1 to 2, chord 0 to 1 at z = 0; behind its root a body network whose
  // first row runs from the root's trailing edge (1, 1, 0) aft and inward to (3, 0.5, 0), as a
  // body split along that line leaves it (curved round, so no flat sheet). The wakes end 10
  // chords behind the last point, x = 13.
  // The strip: its first column the body's line and on to x = 13, its second the wake's inner
  // side at y = 1, z = 0, x for x. A body whose edges miss the trailing edge gets none.
  const modelnetwork wing = grid("W-LOWER", 3, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{static_cast<float>(p), 1.0f + l / 2.0f, 0};
  });
  const modelnetwork body = grid("BODY", 3, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{1.0f + l, 1.0f - l / 4.0f - 0.1f * p * p, -0.5f * p};
  });
  const deckplan p = plan({wing, body});
  ASSERT_EQ(p.d.networks.size(), 3u);
  const wgstool::panair::decknetwork& strip = p.d.networks[2];
  EXPECT_EQ(strip.kt, boundary::carryover);
  EXPECT_EQ(strip.name, "W-CARRY");  // fits in 10 characters, so kept
  ASSERT_EQ(strip.rows, 4u);
  ASSERT_EQ(strip.columns, 2u);
  const std::vector<wgs::point3> expected{{1, 1, 0},  {2, 0.75f, 0}, {3, 0.5f, 0}, {13, 0.5f, 0},
                                          {1, 1, 0},  {2, 1, 0},     {3, 1, 0},    {13, 1, 0}};
  EXPECT_EQ(strip.points, expected);
  ASSERT_EQ(p.d.wakes.size(), 1u);
  EXPECT_TRUE(p.errors.empty()) << p.errors[0];

  const modelnetwork apart = grid("BODY", 3, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{1.0f + l, 0.5f - 0.1f * p * p, -0.5f * p};
  });
  EXPECT_EQ(plan({wing, apart}).d.networks.size(), 2u);
}

TEST(deckplan, StripsForSeveralWingsWhenTheNetworksFillWholeWordsOfTheBodyTable) {
  // The wing and body above twice, the second 10 higher, among 60 caps far off: 64 networks
  // before the strips, so the table of which networks are bodies fills whole words and the
  // second wing's search for its body's line meets the first strip beyond them. Each wing gets
  // its strip, the second's the first's points 10 higher.
  std::vector<modelnetwork> networks;
  for (const auto& [wing, body, height] : {std::tuple{"W1-LOWER", "BODY1", 0.0f},
                                           std::tuple{"W2-LOWER", "BODY2", 10.0f}}) {
    const float z = height;  // a copy the lambdas can capture
    networks.push_back(grid(wing, 3, 2, [z](std::size_t l, std::size_t p) {
      return wgs::point3{static_cast<float>(p), 1.0f + l / 2.0f, z};
    }));
    networks.push_back(grid(body, 3, 3, [z](std::size_t l, std::size_t p) {
      return wgs::point3{1.0f + l, 1.0f - l / 4.0f - 0.1f * p * p, z - 0.5f * p};
    }));
  }
  for (int c = 0; c < 60; ++c) {
    std::string cap = "C";
    cap += std::to_string(c);
    cap += "-TIP(L)";
    networks.push_back(grid(cap, 2, 2, [c](std::size_t l, std::size_t p) {
      return wgs::point3{static_cast<float>(p), 100.0f + 2 * c + l, -50.0f - p * l};
    }));
  }
  ASSERT_EQ(networks.size(), 64u);
  const deckplan p = plan(networks);
  std::vector<const wgstool::panair::decknetwork*> strips;
  for (const auto& n : p.d.networks) {
    if (n.kt == boundary::carryover) strips.push_back(&n);
  }
  ASSERT_EQ(strips.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const float z = k == 0 ? 0.0f : 10.0f;
    const std::vector<wgs::point3> expected{{1, 1, z}, {2, 0.75f, z}, {3, 0.5f, z}, {13, 0.5f, z},
                                            {1, 1, z}, {2, 1, z},     {3, 1, z},    {13, 1, z}};
    EXPECT_EQ(strips[k]->points, expected) << "strip " << k + 1;
  }
}

TEST(deckplan, TheCarryOverStripFollowsABodysLineThroughSeveralPiecesEndToEnd) {
  // The thin panel above (trailing edge x = 1 from y = 1 to 2 at z = 0) on a body cut into
  // pieces along x: each piece's first row is a stretch of the line behind the trailing edge
  // (at z = 0, the y given), the piece curved round below it as above. The wakes end 10 chords
  // behind the last point, x = 3, so at x = 13. The strip's first column is the chained line
  // from where it leaves the wake's side (y = 1) and on to x = 13, worked out from the stretches.
  struct stretch {
    std::vector<float> x, y;
    bool backwards = false;  // its lines written from aft forward
  };
  struct chaincase {
    const char* what;
    std::vector<stretch> pieces;  // in the order of the grid
    std::vector<wgs::point3> column;
    // Ahead of the pieces in the grid, a body network whose first row starts at the trailing
    // edge's end (1, 1, 0) and leans aft across the body, 0.5 down for 0.2 aft: not the line.
    bool across = false;
    // Behind the pieces, a thick surface of another component (a tailplane's root) whose edge
    // has the first piece's last point: the line runs into it and on along its root line that
    // runs aft, x = 2 to 3 at y = 0.75, z = 0.1 x (2 - x) up on its upper surface, -0.1 down on
    // its lower, the two as near the wake's side: the first in the grid, the upper, is taken.
    // (Its surface lies in the wake's plane, so the wake passing through it may be an error.)
    bool blocked = false;
    // That component's lines run forward from the point instead: no root line runs aft, no strip.
    bool forward = false;
  };
  const chaincase cases[] = {
      {"two pieces, parting at the trailing edge",
       {{{1, 2}, {1, 0.75f}}, {{2, 2.5f, 3}, {0.75f, 0.625f, 0.5f}}},
       {{1, 1, 0}, {2, 0.75f, 0}, {2.5f, 0.625f, 0}, {3, 0.5f, 0}, {13, 0.5f, 0}}},
      {"three pieces listed aft first, one backwards, the first along the wake's side",
       {{{2.5f, 3}, {0.75f, 0.5f}}, {{1.5f, 2, 2.5f}, {1, 1, 0.75f}, true}, {{1, 1.5f}, {1, 1}}},
       {{2, 1, 0}, {2.5f, 0.75f, 0}, {3, 0.5f, 0}, {13, 0.5f, 0}}},
      {"a gap after the first piece ends the line there",
       {{{1, 2}, {1, 0.75f}}, {{2, 3}, {0.7f, 0.5f}}},
       {{1, 1, 0}, {2, 0.75f, 0}, {13, 0.75f, 0}}},
      {"a line across the body that leans aft is passed over",
       {{{1, 2}, {1, 0.75f}}, {{2, 2.5f, 3}, {0.75f, 0.625f, 0.5f}}},
       {{1, 1, 0}, {2, 0.75f, 0}, {2.5f, 0.625f, 0}, {3, 0.5f, 0}, {13, 0.5f, 0}}, true},
      {"a line that runs into another component's root goes on along it",
       {{{1, 2}, {1, 0.75f}}, {{2, 2.5f, 3}, {0.75f, 0.625f, 0.5f}}},
       {{1, 1, 0}, {2, 0.75f, 0}, {2.5f, 0.75f, 0.1f}, {3, 0.75f, 0}, {13, 0.75f, 0}}, false, true},
      {"a line that runs into a component with no root line aft gives no strip",
       {{{1, 2}, {1, 0.75f}}, {{2, 2.5f, 3}, {0.75f, 0.625f, 0.5f}}}, {}, false, true, true},
  };
  const modelnetwork wing = grid("W-LOWER", 3, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{static_cast<float>(p), 1.0f + l / 2.0f, 0};
  });
  for (const chaincase& c : cases) {
    std::vector<modelnetwork> model{wing};
    if (c.across) {
      model.push_back(grid("Q", 2, 3, [](std::size_t l, std::size_t p) {
        return wgs::point3{1.0f + 0.2f * p, 1.0f - 0.1f * p * p + 0.3f * l, -0.5f * p - 0.2f * l * p};
      }));
    }
    for (const stretch& s : c.pieces) {
      const std::size_t n = s.x.size();
      std::string name = "P";
      name.append(std::to_string(model.size()));
      model.push_back(grid(name, n, 3,
                           [&](std::size_t l, std::size_t p) {
                             const std::size_t k = s.backwards ? n - 1 - l : l;
                             return wgs::point3{s.x[k], s.y[k] - 0.1f * p * p, -0.5f * p};
                           }));
    }
    if (c.blocked) {
      const float along = c.forward ? -0.5f : 0.5f;
      model.push_back(grid("T-UPPER", 2, 3, [along](std::size_t l, std::size_t p) {
        return wgs::point3{2.0f + along * p, 0.75f + 2.0f * l, 0.1f * p * (2.0f - p)};
      }));
      model.push_back(grid("T-LOWER", 2, 3, [along](std::size_t l, std::size_t p) {
        return wgs::point3{2.0f + along * p, 0.75f + 2.0f * l, -0.1f * p * (2.0f - p)};
      }));
    }
    const deckplan p = plan(model);
    EXPECT_TRUE(c.blocked || p.errors.empty()) << c.what;
    std::vector<wgstool::panair::decknetwork> strips;
    for (const auto& n : p.d.networks) {
      if (n.kt == boundary::carryover) strips.push_back(n);
    }
    if (c.forward) {
      // None beside W's wake, whose inner side runs at y = 1 (T's own trailing edge, gridloft's
      // first point of its upper lines, is at its front and may have one).
      EXPECT_TRUE(std::none_of(strips.begin(), strips.end(), [](const auto& n) {
        return n.points[n.rows].y == 1 && n.points[n.rows].z == 0;
      })) << c.what;
      EXPECT_TRUE(std::any_of(p.notes.begin(), p.notes.end(), [](const std::string& n) {
        return n.find("no carry-over strip beside the wake from 'W-LOWER': the body's line behind it runs into 'T-") !=
               std::string::npos;
      })) << c.what;
      continue;
    }
    // W's strip: the one whose second column runs at y = 1, z = 0.
    const auto beside = std::find_if(strips.begin(), strips.end(), [](const auto& n) {
      return n.points[n.rows].y == 1 && n.points[n.rows].z == 0;
    });
    ASSERT_NE(beside, strips.end()) << c.what;
    if (!c.blocked) {
      EXPECT_EQ(strips.size(), 1u) << c.what;
    }
    ASSERT_EQ(beside->rows, c.column.size()) << c.what;
    std::vector<wgs::point3> expected = c.column;
    for (const wgs::point3& q : c.column) expected.push_back({q.x, 1, 0});
    EXPECT_EQ(beside->points, expected) << c.what;
  }
}

TEST(deckplan, BasePartsByTheirNames) {
  // A flat half disc of radius 1 at x = 2, rim first, as a base is written; alone, so no body
  // shares its rim and a base's wake leaves its own first line (edge 4). Named as a base part
  // it is class 5 with that wake; under any other name it is a thick surface without one (it
  // has no aft edge). The half cylinder ending there is a base part only when flat: it is not.
  // Only names join makes are base parts: a stem of at most 6 characters, B and a number from 2.
  const auto rim = [](std::size_t q) {
    const float a = 3.14159265f * q / 4.0f;
    return wgs::point3{2, std::sin(a), std::cos(a)};
  };
  const auto disc = [&](const std::string& name) {
    return grid(name, 2, 5, [&](std::size_t l, std::size_t q) {
      return l == 0 ? rim(q) : wgs::point3{2, 0, 0};
    });
  };
  const auto tube = [&](const std::string& name) {
    return grid(name, 2, 5, [&](std::size_t l, std::size_t q) {
      const wgs::point3 r = rim(q);
      return wgs::point3{2.0f * l, r.y, r.z};
    });
  };
  struct namecase {
    modelnetwork net;
    bool base;
  };
  const namecase cases[] = {
      {disc("B-BASE"), true}, {disc("BODY-B2"), true}, {disc("BODY-B13"), true},
      {disc("BODY-BL"), false}, {disc("BODY-BM"), false}, {disc("BODY-B"), false},
      {disc("FUSELAGE-B2"), false}, {disc("BODY-B02"), false},
      {disc("BODY-B2X"), false}, {disc("-B2"), false},  {disc("BODY-X2"), false},
      {tube("BODY-B3"), false},
  };
  for (const namecase& c : cases) {
    const deckplan p = plan({c.net});
    ASSERT_EQ(p.d.networks.size(), 1u) << c.net.net.name;
    EXPECT_EQ(p.d.networks[0].kt, c.base ? boundary::base : boundary::thick) << c.net.net.name;
    ASSERT_EQ(p.d.wakes.size(), c.base ? 1u : 0u) << c.net.net.name;
    if (!c.base) continue;
    EXPECT_EQ(p.d.wakes[0].edge, deckedge::firstcolumn) << c.net.net.name;
    EXPECT_EQ(p.d.wakes[0].matching, 1) << c.net.net.name;
  }
}

// A flat strip one panel across, x 0 to 4 at y 0.5 to 1 on z = 0: by shape a thin sheet with
// a wake from its aft edge; named as join names the pieces of a body it re-made (the body's
// stem, a slab's number and a band's letter) or the parts closing its nose, a piece of a body:
// thick, and no wake of its own.
TEST(deckplan, PiecesOfABodyAreNeverThinSheets) {
  const auto strip = [&](const std::string& name) {
    return grid(name, 3, 2, [&](std::size_t l, std::size_t q) {
      return wgs::point3{2.0f * l, 0.5f + 0.5f * q, 0};
    });
  };
  struct namecase {
    const char* name;
    boundary kt;
    std::size_t wakes;
  };
  const namecase cases[] = {
      {"STRIP", boundary::thin, 1},     {"FUSELA-7B", boundary::thick, 0},
      {"BODY-12C", boundary::thick, 0}, {"BODY-7", boundary::thin, 1},
      {"POD-NOSE", boundary::thick, 0}, {"POD-N2", boundary::thick, 0},
      {"-7B", boundary::thin, 1},       {"BODY-7b", boundary::thin, 1},
  };
  for (const namecase& c : cases) {
    const deckplan p = plan({strip(c.name)});
    ASSERT_EQ(p.d.networks.size(), 1u) << c.name;
    EXPECT_EQ(p.d.networks[0].kt, c.kt) << c.name;
    EXPECT_EQ(p.d.wakes.size(), c.wakes) << c.name;
  }
}

TEST(deckplan, TheCompressibilityAxisIsTheMiddleAngle) {
  using wgstool::panair::axisangle;
  EXPECT_EQ(axisangle({}), 0);
  EXPECT_EQ(axisangle({8, 0, 4}), 4);
  EXPECT_EQ(axisangle({0, 4}), 2);
  EXPECT_EQ(axisangle({-2, 10, 0, 4}), 2);
}

}  // namespace

namespace {

// A pod of revolution, the y >= 0 half: 5 stations x = 0 .. 4, radius 0 at both ends (points)
// and 0.5 between, 7 points around from the top to the bottom. Its four corners all lie on its
// axis, so by its corners it is flat; its edges close (the ends collapsed, the first and last
// points of every station in the plane y = 0): it encloses volume and is thick, with no wake.
// The same network with an edge left open (as check would judge a sheet) is a thin sheet.
TEST(deckplan, ThickOrThinFromWhetherTheSurfaceEnclosesVolume) {
  modelnetwork pod = grid("POD", 5, 7, [](std::size_t l, std::size_t p) {
    const float r = (l == 0 || l == 4) ? 0.0f : 0.5f;
    const float a = static_cast<float>(p) * 3.14159265f / 6;
    return wgs::point3{static_cast<float>(l), r * std::sin(a), r * std::cos(a)};
  });
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    pod.closed = closed;
    const deckplan p = plan({pod});
    ASSERT_EQ(p.d.networks.size(), 1u);
    EXPECT_EQ(p.d.networks[0].kt, closed ? boundary::thick : boundary::thin);
  }
}

}  // namespace

namespace {

// The thin panel of the carry-over test (y = 1 to 2, chord 0 to 1 at z = 0)
// beside three bodies: one whose line runs aft from the root's trailing edge (a strip closes the
// wake's inner side), one whose edge only reaches the trailing edge from ahead (nothing runs
// along the wake's side: open at the root from x = 1 to the wakes' end, 10 chords behind the
// model's last point x = 1: 11), and one far off (no root there).
TEST(deckplan, AWingWakesSideAtABodyRootMustHaveAnEdgeAlongIt) {
  const modelnetwork wing = grid("W-LOWER", 3, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{static_cast<float>(p), 1.0f + l / 2.0f, 0};
  });
  struct rootcase {
    const char* what;
    std::function<wgs::point3(std::size_t, std::size_t)> body;
    bool open;
  };
  const std::vector<rootcase> cases = {
      {"a body's line aft, with its strip",
       [](std::size_t l, std::size_t p) {
         return wgs::point3{1.0f + l, 1.0f - l / 4.0f - 0.1f * p * p, -0.5f * p};
       },
       false},
      {"a body ending at the trailing edge",
       [](std::size_t l, std::size_t p) {
         return wgs::point3{-1.0f + l, 1.0f - 0.1f * p * p, -0.5f * p};
       },
       true},
      {"a body far off",
       [](std::size_t l, std::size_t p) {
         return wgs::point3{1.0f + l, -5.0f - 0.1f * p * p, -0.5f * p};
       },
       false},
  };
  for (const rootcase& c : cases) {
    SCOPED_TRACE(c.what);
    const deckplan p = plan({wing, grid("BODY", 3, 3, c.body)});
    ASSERT_EQ(p.open.size(), c.open ? 1u : 0u);
    if (c.open) {
      EXPECT_NE(p.open[0].find("the wake 'W-WAKE' leaves 'BODY' at its root"), std::string::npos)
          << p.open[0];
      EXPECT_NE(p.open[0].find("from x = 1 to 11"), std::string::npos) << p.open[0];
    }
  }
}

}  // namespace

namespace {

// The same rule in both planes of symmetry: a thin sheet lying in the plane is left out, and a
// sheet whose trailing edge lies in it sheds no wake, whether the plane is y = 0 of a half model
// or z = 0 of a model imaged there. The sheets are the fin above turned into the plane asked.
TEST(deckplan, BothPlanesOfSymmetryAlike) {
  for (const int axis : {1, 2}) {
    SCOPED_TRACE(axis == 1 ? "y = 0" : "z = 0");
    // In the plane: x along the chord, the other of y and z along the span.
    const auto inplane = [axis](std::size_t l, std::size_t p) {
      const float span = 1.0f + l;
      return axis == 1 ? wgs::point3{p / 4.0f, 0, span} : wgs::point3{p / 4.0f, span, 0};
    };
    modelnetwork sheet = grid("S-LOWER", 3, 5, inplane, true);
    sheet.planeaxis = axis;
    const modelnetwork upright = grid("V-LOWER", 3, 5, inplane);
    deckmodel model;
    model.networks = {sheet, upright};
    model.networks[1].net.number = 2;
    model.halfmodel = axis == 1;
    model.zimage = axis == 2;
    model.reference.chord = 1;
    model.tolerance = 1e-5f;
    deckoptions options;
    options.alpha = {4};
    const deckplan p = plandeck(model, options);
    ASSERT_EQ(p.leftout.size(), 1u);
    EXPECT_NE(p.leftout[0].find(axis == 1 ? "plane of symmetry y = 0" : "plane of symmetry z = 0"),
              std::string::npos) << p.leftout[0];
    ASSERT_EQ(p.d.networks.size(), 1u);
    EXPECT_TRUE(p.d.wakes.empty());
    ASSERT_EQ(p.notes.size(), 1u);
    EXPECT_NE(p.notes[0].find(axis == 1 ? "y = 0" : "z = 0"), std::string::npos) << p.notes[0];
  }
}

}  // namespace

namespace {

// Two bodies of one name, each with its base (NAME holds in a script until changed): the
// cylinder above from x = 0 to 2 and the same from x = 5 to 7, 3 higher (so that neither's wake
// runs along the other's edges). Each base's wake leaves its own body's rim, found by position,
// and neither body is taken for a thin sheet.
TEST(deckplan, TwoBodiesOfOneNameEachWithItsBase) {
  const auto ring = [](float x, std::size_t p, float r) {
    const float a = 3.14159265f * p / 4.0f;
    return wgs::point3{x, r * std::sin(a), r * std::cos(a) + (x > 4 ? 3.0f : 0.0f)};
  };
  std::vector<modelnetwork> networks;
  for (const float start : {0.0f, 5.0f}) {
    networks.push_back(grid("B", 2, 5, [&](std::size_t l, std::size_t q) {
      return ring(start + 2.0f * l, q, 1);
    }));
    networks.push_back(grid("B-BASE", 2, 5, [&](std::size_t l, std::size_t q) {
      return l == 0 ? ring(start + 2, q, 1) : wgs::point3{start + 2, 0, start > 0 ? 3.0f : 0.0f};
    }));
  }
  const deckplan p = plan(networks);
  ASSERT_EQ(p.d.networks.size(), 4u);
  EXPECT_EQ(p.d.networks[0].kt, boundary::thick);
  EXPECT_EQ(p.d.networks[2].kt, boundary::thick);
  ASSERT_EQ(p.d.wakes.size(), 2u);
  EXPECT_EQ(p.d.wakes[0].parent, p.d.networks[0].name);
  EXPECT_EQ(p.d.wakes[1].parent, p.d.networks[2].name);
  EXPECT_NE(p.d.networks[0].name, p.d.networks[2].name);
  for (const auto& w : p.d.wakes) {
    EXPECT_EQ(w.edge, deckedge::lastcolumn);
    EXPECT_EQ(w.matching, 1);
  }
}

}  // namespace

namespace {

// The body's line of the carry-over test starting 1e-7 below the trailing edge's end, within the
// tolerance (1e-5) of it: one point all the same. The strip's two columns begin at the one
// point of the body's line, so its first row is collapsed whole and its first panel is a
// triangle, not a sliver whose sides fold.
TEST(deckplan, TheCarryOverStripBeginsAtOnePoint) {
  const modelnetwork wing = grid("W-LOWER", 3, 2, [](std::size_t l, std::size_t p) {
    return wgs::point3{static_cast<float>(p), 1.0f + l / 2.0f, 0};
  });
  const modelnetwork body = grid("BODY", 3, 3, [](std::size_t l, std::size_t p) {
    return wgs::point3{1.0f + l, 1.0f - l / 4.0f - 0.1f * p * p, -0.5f * p - (l == 0 ? 1e-7f : 0)};
  });
  const deckplan p = plan({wing, body});
  ASSERT_EQ(p.d.networks.size(), 3u);
  const wgstool::panair::decknetwork& strip = p.d.networks[2];
  ASSERT_EQ(strip.kt, boundary::carryover);
  ASSERT_EQ(strip.rows, 4u);
  EXPECT_EQ(strip.points[0], (wgs::point3{1, 1, -1e-7f}));
  EXPECT_EQ(strip.points[4], strip.points[0]);
  EXPECT_EQ(strip.points[5], (wgs::point3{2, 1, 0}));  // the wake's side from there on
}

}  // namespace
