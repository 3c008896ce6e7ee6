// wgstool panair: a complete input deck for the PANAIR (A502) panel code from a WGS grid: the
// flight condition from the command line, everything else from the grid (symmetry, references,
// boundary-condition classes, wakes, names), and a preflight that refuses a grid the code would
// reject or solve wrongly.
//
// The input is read three times (the check of its edges, its measures, its points), so it must
// be a regular file. The deck is written whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/panair/deckplan.h"

namespace wgstool {

struct panairoptions {
  panair::deckoptions deck;  // angles, wake length, datacheck; the Mach number from `mach`
  std::string reference;     // the wing whose measures are the references, as measure takes it
  // References given on the command line, each in place of the measured one.
  std::optional<double> sref, cref, bref, xref, yref, zref;
  std::optional<double> mach;  // needed: there is no sensible default
  bool allowopen = false;  // write the deck although edges are left open, as warnings
};

// What the frame checks before the deck is written (subcommand.h): a deck of wgstool's own, and
// an input read more than once.
fileplan panairfiles(const std::vector<std::string>& files);

// Whether a file begins as a deck wgstool writes: "$title", then "wgstool panair deck ...".
bool ownpanairdeck(std::string_view head);

// Checks, plans and writes the deck into `file` and commits it; prints the report to `out`.
// Returns 0, or 1 when the grid cannot make a deck (an edge left open, without --allow-open; any
// other finding of the preflight, with it too; a limit of the code, sideslip on a half model, a
// symmetry the code has no image for, values that are not finite, a reference length measured
// as 0 or less); `file` is then not committed, and the earlier file of its name stays as it
// was. Throws usageerror for settings it cannot take (no Mach number, more than 4 cases, a
// sideslip list of another length, a Mach number of 1 as written, a reference length or area of
// 0 or less given) before reading, and what the reader and the output throw. Whether the file may be replaced is the frame's check (panairfiles), made before.
int runpanair(const std::string& input, atomicoutput& file, const panairoptions& options,
              gridloftutilities::outputsink& out);

}  // namespace wgstool
