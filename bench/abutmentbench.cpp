// The abutment analysis's time against the size of the model, in one run: a plane tiled with
// plates of 40 x 40 points whose edges abut their neighbours' point for point, at 8 x 8, 16 x 16
// and 32 x 32 plates (each step 4 times the edge points). Prints the edge points, the least of
// three times for each, and the time per edge point relative to the smallest model: about 1
// throughout when the analysis is linear (edge sides found through a grid of cells), where a
// test of all pairs of edges would grow 4 times a step.
//   build/abutmentbench (the build folder, as cmake puts it)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "wgs/abutment.h"

namespace {

std::vector<wgs::abutmentnetwork> tiled(int plates, int points) {
  std::vector<wgs::abutmentnetwork> model;
  for (int i = 0; i < plates; ++i) {
    for (int j = 0; j < plates; ++j) {
      std::vector<wgs::point3> p;
      for (int c = 0; c < points; ++c) {
        for (int r = 0; r < points; ++r) {
          p.push_back({static_cast<float>(i * (points - 1) + r),
                       static_cast<float>(j * (points - 1) + c), 0});
        }
      }
      model.push_back(wgs::abutmentnetworkof(static_cast<std::size_t>(points),
                                             static_cast<std::size_t>(points), p, false));
    }
  }
  return model;
}

}  // namespace

int main() {
  constexpr int points = 40;
  double first = 0;
  for (const int plates : {8, 16, 32}) {
    const std::vector<wgs::abutmentnetwork> model = tiled(plates, points);
    std::size_t edgepoints = 0;
    for (const wgs::abutmentnetwork& n : model) {
      for (const auto& e : n.edges) edgepoints += e.size();
    }
    double best = 1e30;
    std::size_t bad = 0, runs = 0;
    for (int k = 0; k < 3; ++k) {
      const auto start = std::chrono::steady_clock::now();
      const wgs::abutmentanalysis a = wgs::analyseabutments(model);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
      bad = a.bad.size();
      runs = a.runs;
    }
    const double per = best / static_cast<double>(edgepoints);
    if (first == 0) first = per;
    std::printf("%4d plates, %8zu edge points, %7zu runs, %zu bad: %.4f s, per edge point %.2f\n",
                plates * plates, edgepoints, runs, bad, best, per / first);
  }
  return 0;
}
