// Nanoseconds per number: the point formatter, snprintf("%13.5E") and std::to_chars with the
// same six significant digits, on the same values in the same run. One iteration is one number,
// but for the whole point lines of both paths of the field, where it is the whole set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "benchvalues.h"
#include "geometry/pointformat.h"

namespace {

using gridloftutilities::formatpoint;

template <class formatter>
void run(benchmark::State& state, const std::vector<float>& values, formatter format) {
  char text[32];
  std::size_t i = 0;
  for (auto _ : state) {
    format(values[i], text);
    benchmark::DoNotOptimize(text);
    benchmark::ClobberMemory();
    i = (i + 1) & (benchvalues::count - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

const std::vector<float> mix = benchvalues::realisticmix();
const std::vector<float> bits = benchvalues::randombits();

auto pointformatter = [](float v, char* text) { formatpoint(v, text); };
auto clibrary = [](float v, char* text) {
  std::snprintf(text, 32, "%13.5E", static_cast<double>(v));
};
auto tocharsfloat = [](float v, char* text) {
  std::to_chars(text, text + 32, v, std::chars_format::scientific, 5);
};
auto tocharsdouble = [](float v, char* text) {
  std::to_chars(text, text + 32, static_cast<double>(v), std::chars_format::scientific, 5);
};

void mix_formatpoint(benchmark::State& s) { run(s, mix, pointformatter); }
void mix_snprintf(benchmark::State& s) { run(s, mix, clibrary); }
void mix_tochars_float(benchmark::State& s) { run(s, mix, tocharsfloat); }
void mix_tochars_double(benchmark::State& s) { run(s, mix, tocharsdouble); }
void bits_formatpoint(benchmark::State& s) { run(s, bits, pointformatter); }
void bits_snprintf(benchmark::State& s) { run(s, bits, clibrary); }
void bits_tochars_float(benchmark::State& s) { run(s, bits, tocharsfloat); }
void bits_tochars_double(benchmark::State& s) { run(s, bits, tocharsdouble); }

// On a shared machine the least time of the repetitions is the one least disturbed.
double least(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Whole point lines, as the network writer makes them: the values in one call per 32 lines (192
// numbers, the writer's piece), by each path. One iteration is the whole set; items are numbers.
void lines(benchmark::State& state, const std::vector<float>& values,
           gridloftutilities::fieldpath path) {
  if (path == gridloftutilities::fieldpath::vector &&
      gridloftutilities::fastestfieldpath() != path) {
    state.SkipWithError("no AVX2 on this processor");
    return;
  }
  // Each call ends its lines anew; 192 is a multiple of six, so the lines are the same.
  std::vector<char> text(gridloftutilities::pointlinesroom(values.size()));
  for (auto _ : state) {
    char* out = text.data();
    for (std::size_t i = 0; i < values.size(); i += 192) {
      const std::size_t n = std::min<std::size_t>(192, values.size() - i);
      out = gridloftutilities::formatpointlines({values.data() + i, n}, out, path);
    }
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

using gridloftutilities::fieldpath;
void mix_lines_scalar(benchmark::State& s) { lines(s, mix, fieldpath::scalar); }
void mix_lines_vector(benchmark::State& s) { lines(s, mix, fieldpath::vector); }
void bits_lines_scalar(benchmark::State& s) { lines(s, bits, fieldpath::scalar); }
void bits_lines_vector(benchmark::State& s) { lines(s, bits, fieldpath::vector); }

BENCHMARK(mix_lines_scalar)->ComputeStatistics("min", least);
BENCHMARK(mix_lines_vector)->ComputeStatistics("min", least);
BENCHMARK(bits_lines_scalar)->ComputeStatistics("min", least);
BENCHMARK(bits_lines_vector)->ComputeStatistics("min", least);
BENCHMARK(mix_formatpoint)->ComputeStatistics("min", least);
BENCHMARK(mix_snprintf)->ComputeStatistics("min", least);
BENCHMARK(mix_tochars_float)->ComputeStatistics("min", least);
BENCHMARK(mix_tochars_double)->ComputeStatistics("min", least);
BENCHMARK(bits_formatpoint)->ComputeStatistics("min", least);
BENCHMARK(bits_snprintf)->ComputeStatistics("min", least);
BENCHMARK(bits_tochars_float)->ComputeStatistics("min", least);
BENCHMARK(bits_tochars_double)->ComputeStatistics("min", least);

}  // namespace
