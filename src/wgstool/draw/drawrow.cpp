// The row of wgstool draw: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/draw/draw.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

constexpr std::string_view drawabout =
    "Draws the model as an SVG picture: top, side and front views and an isometric view to\n"
    "one scale, every network's lines in both directions in a colour of its own, a legend of\n"
    "the names and the axes marked in the length unit of the file. Very fine grids are drawn\n"
    "with every few lines and points only. FILE is read twice, so it must be a regular file.\n";

constexpr std::string_view drawexits =
    "Exit status: 0 drawn, 1 malformed file or values not finite (OUT.svg drawn without\n"
    "them), 2 usage error or failed read or write (OUT.svg then left as it was).\n";

struct drawsettings {
  bool mirror = false;  ///< the symmetry images drawn too
};

constexpr option<drawsettings> drawflags[] = {
    {{.name = "--mirror",
      .help = "also draw the symmetry images that the headers ask for, but for those\n"
              "that the model already holds (a full body's)"},
     turnon<drawsettings, &drawsettings::mirror>},
};

int draw(const files& f, const drawsettings& s, commandio& io) {
  return rundraw(f[0], *io.output, s.mirror);
}

}  // namespace

subcommand drawrow() {
  return makesubcommand<drawsettings>({
      .name = "draw",
      .operands = "FILE OUT.svg",
      .summary = "draw top, side, front and isometric views",
      .about = fixedtext<drawabout>,
      .exits = drawexits,
      .options = drawflags,
      .files = filecount::inputoutput,
      .output = writing<drawsettings>("replace OUT.svg even when wgstool did not draw it",
                                      drawfiles),
      .run = draw,
  });
}

}  // namespace wgstool
