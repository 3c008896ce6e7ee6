// A line plot as SVG: axes with round ticks, lines of points with a legend, a title. For the
// spanloads and the Cp sections of wgstool results.
//
// Not pure: writes to the sink given; throws what it throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/outputsink.h"

namespace wgstool::results {

struct plotline {
  std::string label;
  std::vector<std::pair<double, double>> points;
  bool dashed = false;
};

struct plot {
  std::string title, xlabel, ylabel;
  bool yupsidedown = false;  // Cp plots: negative up
  std::vector<plotline> lines;
};

/// Several plots one under the other in one picture.
void writeplots(gridloftutilities::outputsink& out, std::string_view title, const std::vector<plot>& plots);

/// Whether the start of a file is that of a picture writeplots() wrote.
bool ownplots(std::string_view head);

}  // namespace wgstool::results
