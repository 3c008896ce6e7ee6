// The row of wgstool measure: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/measure/measure.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// Printed help, with its line breaks set by hand as \n. measure() below returns runmeasure's
// result unchanged, so a new or altered status there needs this text altered with it.
constexpr std::string_view measureexits =
    "Exit status: 0 measured, 1 malformed file or values not finite (the panels they are\n"
    "corners of left out of every sum), 2 usage error or failed read or write.\n";

// Passed to fixedtext as a template argument, so it has to stay a constant expression. The text
// repeats rules that the code holds elsewhere: the thousandth of the smallest panel diameter, for
// one, is the tolerance of edgetolerance in measureclosure.h, and the two must change together.
constexpr std::string_view measureabout =
    "Measures the model, with the symmetry images that the headers ask for, placed as they\n"
    "say: for each network its wetted area; for each component (networks named alike but for\n"
    "gridloft's suffixes -UPPER, -LOWER, -TIP(L), -TIP(R), -BASE and the images ' (image y)'\n"
    "that convert --mirror writes, whoever wrote the file; the pieces -LOWER2, -LOWER3, ...\n"
    "of a surface are that surface) its wetted area and, when its edges close it, its\n"
    "volume; for a body its length, largest cross-section and fineness ratio. A wing panel\n"
    "(a component with -UPPER or -LOWER surfaces) gets its area, span along its span\n"
    "direction, taper and aspect ratio in its own plane (a fin's upright plane), its\n"
    "planform area projected on z = 0, root and tip chords, mean aerodynamic chord and where\n"
    "it stands, the sweep of the leading edge and of the quarter-chord line both in its own\n"
    "plane and in planform, and dihedral; a wing of --wing its planform area, span and\n"
    "aspect ratio. A panel counts as the two triangles either side of its shorter diagonal,\n"
    "as convert's STL, OBJ and VTK write it; a thin sheet is wetted on both sides. Values\n"
    "that are not finite are named and make the exit status 1. An edge closes a component\n"
    "when it is collapsed, abuts an edge of the component within a thousandth of the\n"
    "smallest panel diameter, or lies in a plane the headers image. Components that close\n"
    "only together, as join leaves a wing and the pieces of its body, are measured as one\n"
    "joined whole: its wetted area and the volume it encloses, counted in the model's. A\n"
    "body that join re-made (its pieces STEM-1A, STEM-2B, ..., STEM-B2) is measured as its\n"
    "body, with its own volume. Lengths are in the file's unit, angles in degrees.\n";

// A wing's stem or list of names; an empty one is no wing.
const std::string& wingof(const std::string& value, const char* option) {
  // Only emptiness is tested here, since the model has not been read yet: a stem that matches no
  // component passes. The option's name leads the message, as in "--wing needs a wing". The result
  // refers to the caller's string and must be used while that lives.
  if (value.empty()) throw usageerror(std::string(option) + " needs a wing");
  return value;
}

// Each entry pairs an option's description with the setter that stores its value in
// measureoptions. --wing appends, so "--wing A --wing B,C" leaves two entries, "A" and "B,C", the
// list still unsplit; --reference assigns a single value. An empty value for either ends in
// wingof's usageerror.
constexpr option<measureoptions> measureflags[] = {
    {{.name = "--json", .help = "the same as JSON on standard output"},
     turnon<measureoptions, &measureoptions::json>},
    {{.name = "--wing",
      .value = "STEM",
      .needs = "a wing",
      .help = "also measure as one wing the components whose names begin with\n"
              "STEM, or those named in a list: --wing NAME1,NAME2",
      .repeats = true},
     [](measureoptions& s, const std::string& v) { s.wings.push_back(wingof(v, "--wing")); }},
    {{.name = "--reference",
      .value = "STEM",
      .needs = "a wing",
      .help = "print only the reference area, chord (the mean aerodynamic chord)\n"
              "and span of that wing and the moment reference point, the\n"
              "quarter-chord point of its mean aerodynamic chord (on y = 0 with\n"
              "its image), on one line: SREF S CREF C BREF B XREF X YREF Y ZREF Z;\n"
              "the area is the panels' planform as the file has them (none inside\n"
              "the body), the span BREF the whole, tip to tip"},
     [](measureoptions& s, const std::string& v) { s.reference = wingof(v, "--reference"); }},
    {{.name = "--reference-area",
      .value = "gross|exposed",
      .needs = "gross or exposed",
      .help = "the area of --reference: exposed, the panels' planform (the\n"
              "default), or gross, the innermost panel's leading and trailing\n"
              "edges carried to y = 0, with the chord and point of that planform"},
     [](measureoptions& s, const std::string& v) {
       // The match is exact and case-sensitive: "Gross" or an empty value throws and leaves s.area
       // as it was. Nothing here checks that --reference was given too.
       if (v == "gross") s.area = referencearea::gross;
       else if (v == "exposed") s.area = referencearea::exposed;
       else throw usageerror("--reference-area takes gross or exposed, not '" + v + "'");
     }},
};

// Fits runmeasure to the signature the row's run field takes. f[0] needs at least one operand,
// which the row asks for with filecount::one; loosening that count means changing this access as
// well. The report goes to io.out.
int measure(const files& f, const measureoptions& s, commandio& io) {
  return runmeasure(f[0], s, io.out);
}

}  // namespace

// The template argument ties the option setters and the runner to one settings type, so both work
// on measureoptions. Designated initializers must follow the order in which the fields are
// declared, so a new one goes in its declared place. The flags and texts stand at namespace scope
// and so outlive the returned row.
subcommand measurerow() {
  return makesubcommand<measureoptions>({
      .name = "measure",
      .operands = "FILE",
      .summary = "wetted areas, volumes, wing and body sizes",
      .about = fixedtext<measureabout>,
      .exits = measureexits,
      .options = measureflags,
      .files = filecount::one,
      .run = measure,
  });
}

}  // namespace wgstool
