// The row of wgstool join: its settings, its options with their help lines, its help text
// and its runner, made into a row of the table (subcommands.cpp lists them all).
#include <string>
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"
#include "wgstool/join/join.h"

namespace wgstool {

namespace {

using files = std::vector<std::string>;

// The reach of 1.5 local radii is typed into this text by hand, while junction.cpp takes it from
// joinreach in join.h, both to judge an end and to word its refusal. A change of joinreach must be
// made here too, or the help and the reports disagree. The text stays constexpr at namespace scope
// because joinrow passes it as a template argument, and its line breaks are part of the literal.
constexpr std::string_view joinabout =
    "Finds the bodies of revolution of IN.wgs (every line a ring, or the half of one on the\n"
    "positive-y side, across the x axis, as gridloft's bodies are, with any axis offset or\n"
    "upsweep) and its wing-like components (by gridloft's names: NAME-UPPER, NAME-LOWER,\n"
    "NAME-TIP(L), NAME-TIP(R)), and for each component's root and tip says what it meets:\n"
    "another component whose end it continues (a crank, never joined to a body), a body it\n"
    "reaches into, or stops short of by at most 1.5 local radii, its lines carried on past\n"
    "the end running into it (the junction curve, where each chordwise line from root to tip\n"
    "leaves the body, with its length and how far the lines are cut or carried on), another\n"
    "thick wing it lies inside (a T-tail's fin tip, a pylon's root: every line leaving it\n"
    "through one surface), a wing it meets otherwise (left as it is), or nothing: open,\n"
    "closed by its cap, or a cap made again across the end, facing out, where gridloft's\n"
    "(moved in z alone) stands off the end lines or faces in, or left out where it closes\n"
    "nothing.\n"
    "Every end that meets a body or a wing is then joined: its chordwise lines cut or carried\n"
    "to the curve (its stations keeping their spacing, its cap there left out), and each body\n"
    "re-made around all its components: split along lines from the nose to each leading\n"
    "edge, along each junction curve and from each trailing edge to the base, cut across at\n"
    "every leading and trailing edge, one network a band between split lines in each slab\n"
    "between cuts\n"
    "(FUSELA-1A, FUSELA-1B, ...: the body's first 6 characters, a slab's number from the\n"
    "nose, a band's letter), its base closed in one part a band, every edge meeting its\n"
    "neighbours. A wing surface another's end lies in is re-made in pieces about its curve\n"
    "(NAME-LOWER, NAME-LOWER2, ...), its own lines kept elsewhere, its edges' points kept.\n"
    "A central fin's half that gridloft writes is joined with its other half (its\n"
    "image below a half body, made on a body of whole rings). A component on a half body's\n"
    "plane of symmetry (but a central fin standing on the top or bottom), split lines that\n"
    "cross, a component running through a body, the images convert --mirror writes, or an\n"
    "end not joined are reported and nothing is written; a model with no junction is written\n"
    "as it was but for its caps. Ends written open are counted, with how far a root stands\n"
    "off the body it faces. OUT.wgs has a title line of wgstool's own. IN.wgs is read twice,\n"
    "so it must be a regular file, and the same file both times.\n";

// Statuses 0 and 1 are what runjoin returns: 0 once the output is committed, 1 when it is left
// uncommitted, which is why OUT.wgs keeps its earlier content. A second reading that finds another
// file leaves runjoin as a readfailure instead, so that status is settled by the caller of the
// runner.
constexpr std::string_view joinexits =
    "Exit status: 0 written, 1 malformed file, or a junction or an end not joined (OUT.wgs\n"
    "then left as it was), 2 usage error, failed read or write, or IN.wgs not the file read\n"
    "first.\n";

// Each entry ties a flag to a joinoptions field through a member pointer, so a new switch needs
// its field in join.h as well as its entry here. Without the flag the field keeps its default,
// false, and nose rings stay open.
constexpr option<joinoptions> joinflags[] = {
    {{.name = "--close-noses",
      .help = "also close the open nose ring (a radius at the first station, an inlet)\n"
              "of every body with a network NAME-NOSE, written before the body: the ring\n"
              "and its centre, as BASENET closes the base (for a body re-made, one part a\n"
              "band: NAME-NOSE, then STEM-N2, ...)"},
     turnon<joinoptions, &joinoptions::closenoses>},
};

// Only the input is taken from the operands: for "join a.wgs b.wgs", f[0] is a.wgs, and b.wgs is
// reached through io.output. That pointer must be set before the call, as the row's output setting
// arranges. Nothing is caught here, so what runjoin throws passes to the caller.
int join(const files& f, const joinoptions& s, commandio& io) {
  return runjoin(f[0], *io.output, s, io.out);
}

}  // namespace

// The file count and the output setting belong together: join relies on both, and joinfiles needs
// the two paths to check them before the run. Designated initialisers must follow the order in
// which the members are declared.
subcommand joinrow() {
  return makesubcommand<joinoptions>({
      .name = "join",
      .operands = "IN.wgs OUT.wgs",
      .summary = "find where wings meet bodies and their junctions",
      .about = fixedtext<joinabout>,
      .exits = joinexits,
      .options = joinflags,
      .files = filecount::inputoutput,
      .output = writing<joinoptions>(
          "replace OUT.wgs even when wgstool did not write it (gridloft.wgs too)", joinfiles),
      .run = join,
  });
}

}  // namespace wgstool
