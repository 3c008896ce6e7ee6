// The steps of wgstool measure after its one pass over the file, and what they share: what was
// kept of each network, the judgement of its edges, the components the networks fall into and
// what each network's copies add. measure.cpp reads the file and runs the steps in turn;
// measurecopies.cpp counts the copies of each network, measurecomponents.cpp measures the
// components and the wings asked for, measurejoined.cpp the components that close only
// together. Nothing here throws but wingof (usageerror).
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "wgs/edgestatus.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/measure/measure.h"
#include "wgstool/measure/measureclosure.h"
#include "wgstool/measure/measurepass.h"

namespace wgstool {

// Everything the steps share once the file has been read: what was kept of each network, the
// judgement of its edges, the components it falls into and what its copies add.
struct measuring {
  std::vector<networkpass> networks;
  std::vector<wgs::networksurvey> surveys;
  closure edges;
  std::vector<std::string> order;                            // components, by first network
  std::map<std::string, std::vector<std::size_t>> members;  // indexes into networks
  std::vector<double> volumes;      // each network's share of the volume, its copies counted
  std::vector<int> sectioncopies;   // the copies whose sections add to its own
  std::vector<bool> mirroredy;      // its image in y = 0 is counted
};

// The network's copies that count, its wetted area and share of the volume, into the model's
// networks and the state's per-network vectors; findings for networks in their own plane of
// symmetry and for values that are not finite.
void countnetworks(measuring& m, modelmeasure& model);

// Every component of the model, after countnetworks.
void measurecomponents(const measuring& m, modelmeasure& model);

// The joined wholes among the components that are not closed alone (measurejoined.cpp), after
// measurecomponents: their members are marked, their volumes added to the model's.
void measurejoined(const measuring& m, modelmeasure& model);

// The wing of several components that `wing` names (a stem or a list), for `option`; with
// `gross`, its innermost panel carried to y = 0. Throws usageerror when it names no wing
// component, and for `gross` when the wing has no extent in y.
componentmeasure wingof(const measuring& m, const modelmeasure& model, const std::string& wing,
                        const char* option, bool gross = false);


// The name without the blanks around it, as measurenames.h compares names.
inline std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

}  // namespace wgstool
