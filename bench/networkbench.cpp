// Numbers per second through the network writer: a network of 2001 lines of 2001 points, as a
// fine wing surface, written line by line into a sink that throws the bytes away, with the
// buffer size of the geometry file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "benchvalues.h"
#include "geometry/networkwriter.h"
#include "io/outputsink.h"

namespace {

using namespace gridloftutilities;

class discardsink final : public outputsink {
 public:
  discardsink() : outputsink("discard", filesink::largebuffer, false) {}
  std::size_t delivered = 0;

 protected:
  void deliver(std::string_view bytes) override { delivered += bytes.size(); }
};

void networkwriter(benchmark::State& state) {
  constexpr std::size_t lines = 2001;
  constexpr std::size_t points = 2001;
  // A line of a wing surface: chordwise x, a constant span station y, and a thickness in z.
  std::vector<std::vector<float>> stations(16, std::vector<float>(3 * points));
  for (std::size_t j = 0; j < stations.size(); ++j) {
    for (std::size_t i = 0; i < points; ++i) {
      const float x = 0.5f - 0.5f * std::cos(3.14159265f * static_cast<float>(i) / (points - 1));
      stations[j][3 * i] = 2.0f * x;
      stations[j][3 * i + 1] = 0.75f * static_cast<float>(j);
      stations[j][3 * i + 2] = 0.12f * std::sqrt(x) * (1.0f - x);
    }
  }
  discardsink sink;
  for (auto _ : state) {
    for (std::size_t j = 0; j < lines; ++j) writenetworkline(sink, stations[j % stations.size()]);
    sink.flush();
  }
  benchmark::DoNotOptimize(sink.delivered);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines * 3 * points));
  state.SetBytesProcessed(static_cast<std::int64_t>(sink.delivered));
}

double least(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

BENCHMARK(networkwriter)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", least);

}  // namespace
