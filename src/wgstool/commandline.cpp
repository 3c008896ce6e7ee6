// Argument handling and help for wgstool's subcommands.
#include "wgstool/commandline.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "wgstool/check.h"
#include "wgstool/convert.h"
#include "wgstool/draw.h"
#include "wgstool/formats.h"
#include "wgstool/view/view.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

constexpr std::string_view overview =
    "Usage: wgstool COMMAND [ARGUMENTS]\n"
    "Checks, converts and draws geometry files in the WGS wireframe layout, such as the\n"
    "gridloft.wgs that gridloft writes.\n"
    "\n"
    "Commands:\n"
    "  check FILE [OPTIONS]                    report networks, edges, gaps and findings\n"
    "  convert FILE OUT [--mirror] [--force]   write the model for another program\n"
    "  draw FILE OUT.svg [--mirror] [--force]  draw top, side, front and isometric views\n"
    "  view FILE OUT.html [--force]            write a 3D page of the model and its check\n"
    "  help [COMMAND]                          show this text or a command's\n"
    "\n"
    "'wgstool COMMAND --help' describes a command. Exit status: 0 success, 1 malformed\n"
    "file or failed check, 2 usage error or failed read or write.\n"
    "An output is written under a temporary name and put in place when complete. It is\n"
    "never the input, and an existing file is replaced only when wgstool wrote it, or with\n"
    "--force.\n";

constexpr std::string_view checkhelp =
    "Usage: wgstool check FILE [--tolerance T | --tolerance-relative F] [--strict] [--json]\n"
    "Reads FILE and prints a line for each network (number, name, lines x points per line,\n"
    "bounding box), then its findings: header values that were left out, values that are\n"
    "not finite, collapsed panels (no area; a network's edge collapsed to a point, such as\n"
    "a body's nose, is fine), degenerate networks, names that readers mistake, networks\n"
    "that are their own image and a model that reaches across a plane it asks to image.\n"
    "Then each edge of every network as a panel code judges it:\n"
    "  abuts      every panel side of it lies on other edges (named), point for point or not\n"
    "  partial    some panel sides abut, the rest (points i..j) are open\n"
    "  gap        open, but running alongside another edge: the largest and mean distance\n"
    "  free       open, nothing alongside\n"
    "  symmetry   in a plane of symmetry whose image the header asks for\n"
    "  collapsed  all its points are one point\n"
    "Edges are named by the network's first or last line ('line 1') or by the first or last\n"
    "point of every line ('column 1').\n"
    "\n"
    "  --tolerance T            edge points closer than the distance T are one point\n"
    "  --tolerance-relative F   ... closer than F times the model's smallest panel diameter\n"
    "                           (a panel's longer diagonal); the default is 0.001, and\n"
    "                           either is capped at 0.1 of that diameter\n"
    "  --strict                 gaps, partial and free edges, degenerate networks and\n"
    "                           collapsed panels fail the check too\n"
    "  --json                   the report as one JSON object on standard output\n"
    "\n"
    "Exit status: 0 sound file, 1 malformed file or values not finite (with --strict also\n"
    "the faults above), 2 usage error or failed read.\n";

// The formats between these two parts come from the table of formats.
constexpr std::string_view converthelpstart =
    "Usage: wgstool convert FILE OUT [--mirror] [--force]\n"
    "Writes the networks of FILE, placed by their headers' rotation, translation and scale,\n"
    "in the format that OUT's extension names:\n";
constexpr std::string_view converthelpend =
    "\n"
    "  --mirror   also write the symmetry images that the headers' local and global\n"
    "             symmetry codes ask for (1: y to -y, 2: z to -z, 3: x to -x)\n"
    "  --force    replace OUT (and a .vtm's folder) even when wgstool did not write it\n";

std::string converthelp() {
  return std::string(converthelpstart) + formathelp() + std::string(converthelpend);
}

constexpr std::string_view drawhelp =
    "Usage: wgstool draw FILE OUT.svg [--mirror] [--force]\n"
    "Draws the model as an SVG picture: top, side and front views and an isometric view to\n"
    "one scale, every network's lines in both directions in a colour of its own, a legend of\n"
    "the names and the axes marked in the length unit of the file. Very fine grids are drawn\n"
    "with every few lines and points only.\n"
    "\n"
    "  --mirror   also draw the symmetry images that the headers ask for\n"
    "  --force    replace OUT.svg even when wgstool did not draw it\n";

constexpr std::string_view viewhelp =
    "Usage: wgstool view FILE OUT.html [--force]\n"
    "Writes one self-contained HTML page that shows the model in 3D in any current browser,\n"
    "without a server or a network connection: every network shaded with its grid lines in\n"
    "the colours of draw, its symmetry images, outward normals, and the findings of\n"
    "'wgstool check' on the model (free edges red, collapsed panels) with check's report.\n"
    "Orbit with the left mouse button, pan with the right, zoom with the wheel; click a\n"
    "network to see its name, size and box. The page holds three.js, built into wgstool from\n"
    "Debian's libjs-three.\n"
    "\n"
    "  --force    replace OUT.html even when wgstool did not write it\n"
    "\n"
    "Exit status: 0 page written, 1 page written for a file that check fails, 2 usage\n"
    "error, failed read or write, or a wgstool built without three.js.\n";

bool ishelp(std::string_view a) { return a == "--help" || a == "-h"; }

void print(outputsink& out, std::string_view text) {
  out.write(text);
  out.flush();
}

// The positional arguments and the flags after a subcommand, in any order.
struct parsed {
  std::vector<std::string> files;
  bool mirror = false;
  bool force = false;
  bool strict = false;
  bool help = false;
  bool json = false;
  wgs::tolerancerule tolerance;
};

double parsetolerance(const std::string& text, const char* option) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value) || !(value > 0)) {
    throw usageerror(std::string(option) + " needs a positive number, not '" + text + "'");
  }
  return value;
}

parsed parse(std::span<const std::string> arguments, std::string_view command) {
  parsed p;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (ishelp(a)) {
      p.help = true;
    } else if (a == "--mirror" && command != "check" && command != "view") {
      p.mirror = true;
    } else if (a == "--force" && command != "check") {
      p.force = true;
    } else if (a == "--strict" && command == "check") {
      p.strict = true;
    } else if (a == "--json" && command == "check") {
      p.json = true;
    } else if ((a == "--tolerance" || a == "--tolerance-relative") && command == "check") {
      if (i + 1 == arguments.size()) throw usageerror(a + " needs a value");
      p.tolerance = {a == "--tolerance-relative", parsetolerance(arguments[++i], a.c_str())};
    } else if (a.starts_with("--tolerance=") && command == "check") {
      p.tolerance = {false, parsetolerance(a.substr(12), "--tolerance")};
    } else if (a.starts_with("--tolerance-relative=") && command == "check") {
      p.tolerance = {true, parsetolerance(a.substr(21), "--tolerance-relative")};
    } else if (a.size() > 1 && a[0] == '-') {
      throw usageerror("wgstool " + std::string(command) + " has no option " + a);
    } else {
      p.files.push_back(a);
    }
  }
  return p;
}

void expectfiles(const parsed& p, std::size_t count, std::string_view command) {
  if (p.files.size() != count) {
    throw usageerror("wgstool " + std::string(command) + " takes " +
                     (count == 1 ? "one file" : "an input and an output file") + ", not " +
                     std::to_string(p.files.size()));
  }
}

}  // namespace

int run(std::span<const std::string> arguments, outputsink& out) {
  if (arguments.empty()) throw usageerror("no command given");
  const std::string& command = arguments[0];
  if (ishelp(command)) {
    print(out, overview);
    return exitsuccess;
  }
  if (command == "help") {
    const std::string_view topic = arguments.size() > 1 ? std::string_view(arguments[1]) : "";
    if (arguments.size() > 2) throw usageerror("help takes at most one command");
    if (topic.empty()) print(out, overview);
    else if (topic == "check") print(out, checkhelp);
    else if (topic == "convert") print(out, converthelp());
    else if (topic == "draw") print(out, drawhelp);
    else if (topic == "view") print(out, viewhelp);
    else throw usageerror("no command " + std::string(topic));
    return exitsuccess;
  }
  const std::span<const std::string> rest = arguments.subspan(1);
  if (command == "check") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, checkhelp);
      return exitsuccess;
    }
    expectfiles(p, 1, command);
    return runcheck(p.files[0], checkoptions{p.tolerance, p.strict, p.json}, out);
  }
  if (command == "convert") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, converthelp());
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return runconvert(p.files[0], p.files[1], p.mirror, p.force);
  }
  if (command == "draw") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, drawhelp);
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return rundraw(p.files[0], p.files[1], p.mirror, p.force);
  }
  if (command == "view") {
    const parsed p = parse(rest, command);
    if (p.help) {
      print(out, viewhelp);
      return exitsuccess;
    }
    expectfiles(p, 2, command);
    return runview(p.files[0], p.files[1], p.force);
  }
  throw usageerror("no command " + command);
}

}  // namespace wgstool
