// The row of wgstool convert: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/export/convert.h"
#include "wgstool/export/formats.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// A global symmetry code, 0 to 3; any other value is refused, naming the option.
int parsesymmetry(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
    throw usageerror("--symmetry needs a code 0, 1, 2 or 3, not '" + text + "'");
  }
  return text[0] - '0';
}

// The formats after this part come from the table of formats.
constexpr std::string_view convertaboutstart =
    "Writes the networks of FILE, placed by their headers' rotation, translation and scale,\n"
    "in the format that OUT's extension names:\n";

// The formats' list, and which of them read FILE twice, from the table of formats.
std::string convertabout() {
  std::string twice;
  for (const outputformat& row : outputformats) {
    if (!row.countsfirst) continue;
    eachword(row.extensions, [&](std::string_view word) {
      twice.append(twice.empty() ? "" : " and ").append(word);
    });
  }
  std::string text(convertaboutstart);
  text.append(formathelp());
  if (!twice.empty()) {
    text.append("FILE is read once; for ").append(twice);
    text.append(", which begin with the model's counts,\ntwice, so it must then be a regular file.\n");
  }
  return text;
}

constexpr option<wgsoptions> convertflags[] = {
    {{.name = "--mirror",
      .help = "also write the symmetry images that the headers' local and global\n"
              "symmetry codes ask for (1: y to -y, 2: z to -z, 3: x to -x); to .wgs as\n"
              "networks of their own, named like 'WING (image y)', every code then 0;\n"
              "not an image that the model already holds (a full body's, a cap's in\n"
              "the plane), and a zero is written 0, never -0. FILE is then read once\n"
              "more first, so it must be a regular file"},
     turnon<wgsoptions, &wgsoptions::mirror>},
    {{.name = "--symmetry",
      .value = "N",
      .needs = "a value",
      .help = ".wgs only: set every header's global symmetry code to N (0 to 3)\n"
              "before anything else, 0 for a full-span model whose headers say 1"},
     [](wgsoptions& s, const std::string& v) { s.symmetry = parsesymmetry(v); }},
    {{.name = "--apply-placement",
      .help = ".wgs only: apply the headers' rotation, translation and scale to\n"
              "the points, every header then the identity"},
     turnon<wgsoptions, &wgsoptions::applyplacement>},
};

int convert(const files& f, const wgsoptions& s, commandio&) { return runconvert(f[0], f[1], s); }

}  // namespace

subcommand convertrow() {
  return makesubcommand<wgsoptions>({
      .name = "convert",
      .operands = "FILE OUT",
      .summary = "write the model for another program",
      .about = convertabout,
      .options = convertflags,
      .files = filecount::inputoutput,
      .output = {"replace OUT (and a .vtm's folder) even when wgstool did not write it",
                 [](const files& f, const wgsoptions& s) {
                   // The images of --mirror are planned from a reading of their own.
                   fileplan plan = convertfiles(f);
                   plan.rereadsinput = plan.rereadsinput || s.mirror;
                   return plan;
                 }},
      .run = convert,
  });
}

}  // namespace wgstool
