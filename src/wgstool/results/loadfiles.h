// The spanload and Cp-section outputs of wgstool results: each an SVG picture (lineplot.h) with
// its numbers in a CSV of the same name beside it, whose first line is its header, by which a
// CSV that results wrote is told from another.
//
// Not pure: writes the outputs, each an atomicoutput that is put in place only when all of them
// are whole (outputset::commit). Throws runfault for a station no wing has, and what
// atomicoutput throws.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/results/resultsreport.h"
#include "wgstool/results/spanload.h"

namespace wgstool::results {

/// Outputs written in turn and put in place together.
class outputset {
 public:
  atomicoutput& add(const std::string& path);
  void commit();

 private:
  std::vector<std::unique_ptr<atomicoutput>> files_;
};

/// The .csv beside an .svg.
std::string csvbeside(const std::string& svg);

/// Whether a file's start is that of a spanload's or a section's CSV.
bool ownspanloadcsv(std::string_view head);
bool ownsectioncsv(std::string_view head);

/// A wing's lift on the reference area from PANAIR's network totals of its components (one half
/// as given), in solution `s`.
double panairlift(const runread& r, const std::string& wing, std::size_t s);

void writespanloads(const runread& r, const std::vector<wingload>& loads, const std::string& svg, outputset& files);

/// Cp against x/c at each station (a wing's stem and y).
void writesections(const runread& r, const surfacepressures& cp,
                   const std::vector<std::pair<std::string, double>>& stations, const std::string& svg,
                   outputset& files);

}  // namespace wgstool::results
