// wgstool measure: wetted areas, enclosed volumes and the reference quantities of a wing for a
// panel-code run, from a WGS file read one network at a time. Symmetry images that the headers
// ask for are counted, placed as the headers say, unless the model already reaches across the
// plane of the image (then it is complete and an image would count it twice).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgstool/measure/measurewing.h"

namespace wgstool {

// The planform that the reference area is of: the panels' own, as the file has them (exposed: a
// wing whose root ends at the side of the body has no area inside it), or gross, the innermost
// panel carried to the plane of symmetry y = 0 (carriedtosymmetry in measurewing.h).
enum class referencearea { exposed, gross };

// "exposed" or "gross", as the option and the JSON write it.
const char* referenceareaname(referencearea area);

struct measureoptions {
  bool json = false;
  // Wings of several panels: each a stem that begins the names of their components, or names
  // parted by commas.
  std::vector<std::string> wings;
  // The wing whose area, mean aerodynamic chord and span go on the reference line, given like a
  // wing above.
  std::string reference;
  // Which area the reference gives; set only with --reference-area, which needs --reference.
  std::optional<referencearea> area;
};

struct networkmeasure {
  std::size_t number = 0;
  std::string name;
  std::string component;
  double wettedarea = 0;  // every copy counted, both sides of a sheet
  int copies = 1;         // the network and the images counted
  bool sheet = false;     // a thin panel, wetted on both sides
  bool inside = false;    // a closing network on its plane of symmetry: between its component
                          // and the component's image, so not wetted
};

struct bodymeasures {
  double length = 0;
  double maxsectionarea = 0;
  double maxsectionx = 0;
  double fineness = 0;  // length over the diameter of a circle of the largest section's area
  // A body that join re-made of several networks around the components that meet it.
  bool remade = false;
  // Such a body's own volume, when it is a member of a joined whole: the whole's less what the
  // components meeting it enclose outside it, each junction closed by the flat fan from the
  // middle of its junction points.
  std::optional<double> volume;
};

// What a component is: a wing has -UPPER or -LOWER surfaces; a body is one network of stations
// along x (with its closing networks); anything else is other.
enum class componentkind { wing, body, other };

// "wing", "body" or "other", as the report and its JSON write it.
const char* kindname(componentkind kind);

// A component, or a wing of several components.
struct componentmeasure {
  std::string name;
  componentkind kind = componentkind::other;
  std::vector<std::size_t> networks;
  std::vector<std::string> panels;  // for a wing of several components, their names
  double wettedarea = 0;
  std::optional<double> volume;        // only for a closed component
  std::vector<std::string> openedges;  // why it is not closed
  std::optional<wingmeasures> wing;
  std::optional<bodymeasures> body;
  // Not closed alone but closed with the components it abuts: its place among the model's joined
  // wholes, from 1. Its open edges then say where it abuts them.
  std::optional<std::size_t> joined;
};

// Components that close only together, as wgstool join leaves a wing and the pieces of the body
// it passes through: the smallest union of them, connected through abutting edges, that closes.
struct joinedmeasure {
  std::vector<std::string> components;  // in the order of their first network
  std::vector<std::size_t> networks;    // numbers from 1, in the file's order
  double wettedarea = 0;                // of its networks, images counted
  double volume = 0;                    // enclosed by the union of its networks
};

struct modelmeasure {
  std::string file;
  std::string title;
  double tolerance = 0;  // within which edge points are one point
  std::vector<std::string> findings;
  std::vector<networkmeasure> networks;
  std::vector<componentmeasure> components;
  std::vector<componentmeasure> wings;  // those asked for with --wing
  std::vector<joinedmeasure> joined;
  std::optional<componentmeasure> reference;
  referencearea referenceof = referencearea::exposed;  // the planform the reference is of
  double wettedarea = 0;
  double volume = 0;  // of the closed components and the joined wholes
  std::size_t opencomponents = 0;  // neither closed alone nor in a joined whole
  std::size_t nonfinite = 0;  // values not finite, whose panels are left out of every sum
};

// Measures the file. Throws wgs::malformed and wgs::readfailure as the reader does, and
// usageerror for a wing that names no wing component, for --reference-area without
// --reference and for a gross reference area of a wing without extent in y.
modelmeasure measuremodel(const std::string& path, const measureoptions& options);

// The reference line: "SREF 4 CREF 1 BREF 4 XREF 0.25 YREF 0 ZREF 0", the moment reference
// point being the quarter-chord point of the mean aerodynamic chord.
std::string referenceline(const componentmeasure& wing);

// Writes the report, as text or JSON, to `out` and returns the exit status: 0, or 1 when values
// are not finite (the report names the first of each network, and so does standard error).
int runmeasure(const std::string& path, const measureoptions& options,
               gridloftutilities::outputsink& out);

}  // namespace wgstool
