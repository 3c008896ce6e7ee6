// The row of wgstool view: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/view/view.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

constexpr std::string_view viewabout =
    "Writes one self-contained HTML page that shows the model in 3D in any current browser,\n"
    "without a server or a network connection: every network shaded with its grid lines in\n"
    "the colours of draw, its symmetry images, outward normals, and the findings of\n"
    "'wgstool check' on the model (free edges red, collapsed panels) with check's report.\n"
    "Orbit with the left mouse button, pan with the right, zoom with the wheel; click a\n"
    "network to see its name, size and box. The page holds three.js, built into wgstool from\n"
    "Debian's libjs-three. FILE is read twice, so it must be a regular file.\n";

constexpr std::string_view viewexits =
    "Exit status: 0 page written, 1 page written for a file that check fails, or no page\n"
    "for a --results run that cannot be read or stopped, 2 usage error, failed read or\n"
    "write, or a wgstool built without three.js.\n";

struct viewsettings {
  std::string results;  ///< a PANAIR run whose Cp colours the model; empty for none
};

constexpr option<viewsettings> viewflags[] = {
    {{.name = "--results", .value = "RUN", .needs = "a run",
      .help = "colour the surface by Cp from the PANAIR run RUN of a deck written\n"
              "from FILE, with a legend and a picker of its solutions"},
     [](viewsettings& s, const std::string& v) { s.results = v; }},
};

int view(const files& f, const viewsettings& s, commandio& io) {
  return runview(f[0], *io.output, s.results);
}

}  // namespace

subcommand viewrow() {
  return makesubcommand<viewsettings>({
      .name = "view",
      .operands = "FILE OUT.html",
      .summary = "write a 3D page of the model and its check",
      .about = fixedtext<viewabout>,
      .exits = viewexits,
      .options = viewflags,
      .files = filecount::inputoutput,
      .output = writing<viewsettings>("replace OUT.html even when wgstool did not write it",
                                      viewfiles),
      .run = view,
  });
}

}  // namespace wgstool
