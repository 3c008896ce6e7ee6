// wgstool results: PANAIR's answer read back onto the WGS model. RUN is the folder PANAIR ran in
// or its panair.out; the deck is the one .inp beside it (or --deck), the WGS model the file its
// title names, beside the deck or in the folder that holds RUN's (or --model). A run that stopped is reported in the model's
// words, with exit status 1, and no numbers.
//
// Not pure: reads the files, writes the report to `out` and the outputs asked for (each whole or
// not at all, atomicoutput.h). Reports a run it cannot read with exit status 1 (runfault.h)
// (no run in the folder, a listing cut short, an agps of another deck), usageerror and
// iofailure as every command does.
#pragma once

#include <string>
#include <vector>

#include "io/outputsink.h"

namespace wgstool {

struct resultsoptions {
  std::string deck;   // empty: the one .inp beside the listing
  std::string model;  // empty: the file the deck's title names, when it is there
  bool json = false;
  bool csv = false;
  std::string vtu;    // empty: none
  std::string spanload;  // an .svg of the wings' spanloads (and a .csv beside it); empty: none
  std::string sections;  // an .svg of the Cp sections (and a .csv beside it); empty: none
  std::vector<std::pair<std::string, double>> stations;  // wing and y of each section
  bool force = false;
};

int runresults(const std::string& run, const resultsoptions& options, gridloftutilities::outputsink& out);

}  // namespace wgstool
