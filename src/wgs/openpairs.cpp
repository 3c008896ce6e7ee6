// Edges alongside each other: distances to the other edge's line, then the pairing.
#include "wgs/openpairs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wgs/bounds.h"

namespace wgs {

namespace {

float distance(const point3& a, const point3& b) { return length(a - b); }

// The distance of p from the segment from a to b.
float fromsegment(const point3& p, const point3& a, const point3& b) {
  const point3 ab = b - a;
  const float squared = dot(ab, ab);
  float t = squared > 0 ? dot(p - a, ab) / squared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const point3 foot{a.x + t * ab.x, a.y + t * ab.y, a.z + t * ab.z};
  return distance(p, foot);
}

float fromline(const point3& p, const std::vector<point3>& line) {
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t k = 0; k + 1 < line.size(); ++k) {
    nearest = std::fmin(nearest, fromsegment(p, line[k], line[k + 1]));
  }
  return nearest;
}

float localsize(const std::vector<point3>& line, std::size_t k) {
  float size = 0;
  if (k > 0) size = std::fmax(size, distance(line[k - 1], line[k]));
  if (k + 1 < line.size()) size = std::fmax(size, distance(line[k], line[k + 1]));
  return size;
}

// Every point of `a` within a tenth of its local size of b's line; the largest such distance, or
// nothing.
std::optional<float> alongside(const edge& a, const edge& b) {
  float largest = 0;
  for (std::size_t k = 0; k < a.points.size(); ++k) {
    const float d = fromline(a.points[k], b.points);
    if (!(d <= 0.1f * localsize(a.points, k))) return std::nullopt;
    largest = std::fmax(largest, d);
  }
  return largest;
}

bool overlap(const bounds& a, const bounds& b) {
  for (int axis = 0; axis < 3; ++axis) {
    if (a.high[axis] < b.low[axis] || b.high[axis] < a.low[axis]) return false;
  }
  return true;
}

bool alongline(side s) { return s == side::firstline || s == side::lastline; }

}  // namespace

std::vector<openpair> findopenpairs(const std::vector<edge>& edges,
                                    const std::vector<header>& headers, float tolerance) {
  // An edge's box, widened by a tenth of its longest side: an edge alongside it lies inside.
  std::vector<bounds> boxes(edges.size());
  std::vector<bool> candidate(edges.size(), false);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const edge& e = edges[i];
    if (e.points.size() < 2 || collapsed(e, tolerance)) continue;
    float longest = 0;
    for (std::size_t k = 0; k + 1 < e.points.size(); ++k) {
      longest = std::fmax(longest, distance(e.points[k], e.points[k + 1]));
    }
    bool finite = true;
    for (const point3& p : e.points) {
      finite = finite && isfinite(p);
      boxes[i].add(p - point3{0.1f * longest, 0.1f * longest, 0.1f * longest});
      boxes[i].add(point3{p.x + 0.1f * longest, p.y + 0.1f * longest, p.z + 0.1f * longest});
    }
    candidate[i] = finite;
  }
  std::vector<openpair> found;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (!candidate[i]) continue;
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      if (!candidate[j] || !overlap(boxes[i], boxes[j])) continue;
      const edge& a = edges[i];
      const edge& b = edges[j];
      // The first and the last line of a network of one line are the same line, and so on.
      if (a.network == b.network && alongline(a.where) == alongline(b.where)) {
        const header& h = headers[a.network - 1];
        if (alongline(a.where) ? h.lines == 1 : h.points == 1) continue;
      }
      const std::optional<float> ab = alongside(a, b);
      if (!ab) continue;
      const std::optional<float> ba = alongside(b, a);
      if (!ba) continue;
      openpair pair{i, j, pairpoints(a, b), std::fmax(*ab, *ba)};
      const bool abutting = pair.pairing ? pair.pairing->largest <= tolerance : pair.largest <= tolerance;
      if (!abutting) found.push_back(pair);
    }
  }
  return found;
}

float smallestpaneldiameter(const network& placed) {
  float smallest = std::numeric_limits<float>::infinity();
  for (std::size_t l = 0; l + 1 < placed.lines(); ++l) {
    for (std::size_t p = 0; p + 1 < placed.perline(); ++p) {
      const float one = distance(placed.at(l, p), placed.at(l + 1, p + 1));
      const float other = distance(placed.at(l + 1, p), placed.at(l, p + 1));
      const float diameter = std::fmax(one, other);
      if (diameter > 0) smallest = std::fmin(smallest, diameter);
    }
  }
  return smallest;
}

}  // namespace wgs
