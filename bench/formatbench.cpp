// Nanoseconds per number: the point formatter, snprintf("%13.5E") and std::to_chars with the
// same six significant digits, on the same values in the same run. One iteration is one number.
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

BENCHMARK(mix_formatpoint)->ComputeStatistics("min", least);
BENCHMARK(mix_snprintf)->ComputeStatistics("min", least);
BENCHMARK(mix_tochars_float)->ComputeStatistics("min", least);
BENCHMARK(mix_tochars_double)->ComputeStatistics("min", least);
BENCHMARK(bits_formatpoint)->ComputeStatistics("min", least);
BENCHMARK(bits_snprintf)->ComputeStatistics("min", least);
BENCHMARK(bits_tochars_float)->ComputeStatistics("min", least);
BENCHMARK(bits_tochars_double)->ComputeStatistics("min", least);

}  // namespace
