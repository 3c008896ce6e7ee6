// Pairing edges point for point and the clusters that welding moves to one point. The expected
// places are worked out by hand from the fixtures' coordinates.
#include "wgs/weldplan.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using wgs::point3;

wgs::edge line(std::initializer_list<point3> points) {
  wgs::edge e;
  e.points = points;
  return e;
}

TEST(pairpoints, PairsEachPointWithItsUnambiguousNearest) {
  const wgs::edge a = line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  const struct {
    const char* what;
    wgs::edge b;
    bool pairs;
    bool reversed;
    float largest;
    float mean;
  } cases[] = {
      {"alongside, same order", line({{0, 0, 0.01f}, {1, 0, 0.02f}, {2, 0, 0.03f}}), true, false,
       0.03f, 0.02f},
      {"alongside, other order", line({{2, 0, 0.01f}, {1, 0, 0.01f}, {0, 0, 0.01f}}), true, true,
       0.01f, 0.01f},
      {"shifted by less than half a side: still each other's nearest",
       line({{0.4f, 0, 0}, {1.4f, 0, 0}, {2.4f, 0, 0}}), true, false, 0.4f, 0.4f},
      {"shifted by half a side: two points equally near", line({{0.5f, 0, 0}, {1.5f, 0, 0}, {2.5f, 0, 0}}),
       false, false, 0, 0},
      {"different point counts", line({{0, 0, 0.01f}, {2, 0, 0.01f}}), false, false, 0, 0},
      {"a point not finite", line({{0, 0, 0.01f}, {1, 0, NAN}, {2, 0, 0.01f}}), false, false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto p = wgs::pairpoints(a, c.b);
    ASSERT_EQ(p.has_value(), c.pairs) << c.what;
    if (!p) continue;
    EXPECT_EQ(p->reversed, c.reversed) << c.what;
    EXPECT_FLOAT_EQ(p->largest, c.largest) << c.what;
    EXPECT_FLOAT_EQ(p->mean, c.mean) << c.what;
  }
}

// A network of the given lines of points, numbered `number`.
wgs::network grid(std::size_t number, std::vector<std::vector<point3>> lines) {
  wgs::network n;
  n.number = number;
  n.head.lines = static_cast<int>(lines.size());
  n.head.points = static_cast<int>(lines.front().size());
  for (const auto& l : lines) {
    for (const point3& p : l) n.xyz.insert(n.xyz.end(), {p.x, p.y, p.z});
  }
  return n;
}

struct model {
  std::vector<wgs::edge> edges;
  std::vector<wgs::header> headers;
  void add(const wgs::network& n) {
    for (const wgs::edge& e : wgs::edgesof(n)) edges.push_back(e);
    headers.push_back(n.head);
  }
  // The index of a network's edge: 4 per network, in the order of wgs::allsides.
  static std::size_t at(std::size_t network, wgs::side s) {
    return 4 * (network - 1) + static_cast<std::size_t>(s);
  }
};

wgs::weldpair pair(const model& m, std::size_t a, std::size_t b) {
  const auto p = wgs::pairpoints(m.edges[a], m.edges[b]);
  EXPECT_TRUE(p.has_value());
  return {a, b, p.value_or(wgs::pointpairing{})};
}

point3 target(const wgs::weldresult& r, std::size_t network, std::size_t line, std::size_t point) {
  for (const wgs::pointmove& m : r.moves) {
    if (m.network == network && m.line == line && m.point == point) return m.to;
  }
  ADD_FAILURE() << "no move of network " << network << " line " << line << " point " << point;
  return {};
}

bool moves(const wgs::weldresult& r, std::size_t network, std::size_t line, std::size_t point) {
  for (const wgs::pointmove& m : r.moves) {
    if (m.network == network && m.line == line && m.point == point) return true;
  }
  return false;
}

TEST(planwelds, MovesEachPairToItsMidpointAndLeavesTheRest) {
  // Two plates of one panel: the second's first line lies 0.002 above the first's last line.
  model m;
  m.add(grid(1, {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}}));
  m.add(grid(2, {{{0, 1, 0.002f}, {1, 1, 0.002f}}, {{0, 2, 0.002f}, {1, 2, 0.002f}}}));
  const auto r = wgs::planwelds(m.edges, m.headers,
                                {pair(m, model::at(1, wgs::side::lastline), model::at(2, wgs::side::firstline))},
                                1e-5f);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(r.moves.size(), 4u);
  EXPECT_EQ(target(r, 1, 1, 0), (point3{0, 1, 0.001f}));
  EXPECT_EQ(target(r, 2, 0, 1), (point3{1, 1, 0.001f}));
  EXPECT_FALSE(moves(r, 1, 0, 0));
  EXPECT_FALSE(moves(r, 2, 1, 1));
}

TEST(planwelds, ThreeEdgesMeetingAtAPointEndOnOnePoint) {
  // Three plates meet at a leading-edge point near the origin, each from a place of its own:
  // A's corner (0, 0, 0), B's (0, 0, 0.003), C's (0.003, 0, 0). A's last line is welded to B's
  // first, and B's first column to C's first column. The corner goes to the mean of the three
  // places, (0.001, 0, 0.001); the other ends of the welded edges to midpoints.
  model m;
  m.add(grid(1, {{{0, -1, 0}, {1, -1, 0}}, {{0, 0, 0}, {1, 0, 0}}}));
  m.add(grid(2, {{{0, 0, 0.003f}, {1, 0, 0.002f}}, {{0, 1, 0.003f}, {1, 1, 0.003f}}}));
  m.add(grid(3, {{{0.003f, 0, 0}, {2, 0, 1}}, {{0.003f, 1, 0}, {2, 1, 1}}}));
  const auto r = wgs::planwelds(
      m.edges, m.headers,
      {pair(m, model::at(1, wgs::side::lastline), model::at(2, wgs::side::firstline)),
       pair(m, model::at(2, wgs::side::firstcolumn), model::at(3, wgs::side::firstcolumn))},
      1e-5f);
  const point3 corner{0.001f, 0, 0.001f};
  EXPECT_EQ(target(r, 1, 1, 0), corner);
  EXPECT_EQ(target(r, 2, 0, 0), corner);
  EXPECT_EQ(target(r, 3, 0, 0), corner);
  EXPECT_EQ(target(r, 1, 1, 1), (point3{1, 0, 0.001f}));
  EXPECT_EQ(target(r, 2, 1, 0), (point3{0.0015f, 1, 0.0015f}));
  EXPECT_EQ(target(r, 3, 1, 0), (point3{0.0015f, 1, 0.0015f}));
}

TEST(planwelds, ACollapsedEdgeStaysCollapsedAndAPointAlreadySharedMovesAlong) {
  // A cap of two lines whose first column is collapsed to the point (0, 0, 0), welded along its
  // first line to a surface edge 0.002 below. The collapsed column moves as one point; the
  // surface's neighbour network 3 has its corner on that point too, and follows.
  model m;
  m.add(grid(1, {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {1, 0, 0.5f}, {2, 0, 0.5f}}}));
  m.add(grid(2, {{{0, 0, -0.002f}, {1, 0, -0.002f}, {2, 0, -0.002f}},
                 {{0, -1, -0.002f}, {1, -1, -0.002f}, {2, -1, -0.002f}}}));
  m.add(grid(3, {{{0, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {-1, 1, 0}}}));
  const auto r = wgs::planwelds(m.edges, m.headers,
                                {pair(m, model::at(1, wgs::side::firstline), model::at(2, wgs::side::firstline))},
                                1e-5f);
  const point3 nose{0, 0, -0.001f};
  EXPECT_EQ(target(r, 1, 0, 0), nose);
  EXPECT_EQ(target(r, 1, 1, 0), nose) << "the collapsed column stays one point";
  EXPECT_EQ(target(r, 2, 0, 0), nose);
  EXPECT_EQ(target(r, 3, 0, 0), nose) << "the point it shared moves with it";
  EXPECT_FALSE(moves(r, 3, 1, 0));
}

TEST(planwelds, RefusesPairsThatWouldFoldAnEdge) {
  // The same two edges paired both ways round would draw both ends of each into one point.
  model m;
  m.add(grid(1, {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}}));
  m.add(grid(2, {{{0, 1, 0.002f}, {1, 1, 0.002f}}, {{0, 2, 0.002f}, {1, 2, 0.002f}}}));
  wgs::weldpair forward = pair(m, model::at(1, wgs::side::lastline), model::at(2, wgs::side::firstline));
  wgs::weldpair backward = forward;
  backward.pairing.reversed = true;
  const auto r = wgs::planwelds(m.edges, m.headers, {forward, backward}, 1e-5f);
  EXPECT_EQ(r.refused, (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(r.moves.empty());
}

}  // namespace
