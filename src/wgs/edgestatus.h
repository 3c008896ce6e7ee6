// How every edge of a model meets the rest, judged as a higher-order panel code judges it before
// a run: abutting other edges over its whole length, over part of it, running alongside another
// edge with a gap between, free, lying in a plane of symmetry, or collapsed to a point. Also the
// tolerance the judgement uses and the findings about whole networks and the whole model that
// bear on it (degenerate networks, networks in their own plane of symmetry, a model that reaches
// across a plane its headers ask to image).
//
// It works on what a reader keeps of each network once its points are gone (networksurvey), so a
// file of any size is judged with only its networks' edges in memory. Nothing here throws except
// std::bad_alloc; values that are not finite make points that match nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "wgs/bounds.h"
#include "wgs/edges.h"
#include "wgs/network.h"

namespace wgs {

// ---- What is kept of a network ----------------------------------------------------------------

struct networksurvey {
  std::size_t number = 0;  // place in the file, from 1
  std::string name;
  header head;
  std::array<edge, edgecount> edges;  // placed, as edgesof gives them
  bounds box;                 // of the placed points
  // The network's points in its own coordinates, on the axis of its local symmetry code only (so
  // empty without one): whether it reaches across its local plane.
  float locallow = HUGE_VALF;
  float localhigh = -HUGE_VALF;
  // The smallest longer diagonal of its panels that have a size; infinite without one.
  float smallestdiameter = HUGE_VALF;
  // The signed volume of its panels' cones from the origin (panelsurvey::volume): which way a
  // closed component of it faces.
  double volume = 0;
  // How far its points stray from the straight line through its first point and the edge point
  // farthest from it, or infinity once that exceeds a tenth of its smallest panel diameter, which
  // no tolerance can reach: all points on one line when this is within the tolerance.
  float offline = HUGE_VALF;
};

// Number, name, header, edges and the local-plane reach, from the network in its own coordinates
// (as the reader gives it: before its header's placement). The rest is for the caller, who has
// `box` and `smallestdiameter` from its own passes over the placed points (bounds.h, panels.h)
// and then calls measureoffline on them. The network must have at least one point.
networksurvey surveyedges(const network& local);

// Sets n.offline from the network's placed points (after applyplacement), once n.box and
// n.smallestdiameter are set. Stops at the first point that is off the line by more than a
// tenth of the network's smallest panel diameter (or of its box's size without panels).
void measureoffline(networksurvey& n, const network& placed);

// All of the above from one network in one go, for callers that make no passes of their own:
// the network is left placed (applyplacement), its box and panels measured on every core.
networksurvey survey(network& net);

// ---- The tolerance ----------------------------------------------------------------------------

// The edge tolerance as panel codes take it: 0.001 of the smallest panel diameter of the model
// by default; or a fraction of that diameter (relative), or a distance (absolute), both capped
// at 0.1 of that diameter.
constexpr double defaultrelativetolerance = 0.001;
constexpr double largestrelativetolerance = 0.1;
struct tolerancerule {
  bool relative = true;
  double value = defaultrelativetolerance;
};

struct edgetolerance {
  float value = 0;              // the distance within which two edge points are one point
  float smallestdiameter = 0;   // of the model's panels; infinite when it has no panel of size
  bool capped = false;          // the value asked for was more than the cap, which is used
  double asked = 0;             // the distance the rule asked for before the cap
  // Without a panel of some size there is no diameter: the model's size (its box's diagonal)
  // then stands in for it, for the relative value and the cap alike.
  bool ofmodelsize = false;
  float modelsize = 0;  // the diagonal of the model's box
};

edgetolerance choosetolerance(const std::vector<networksurvey>& networks, tolerancerule rule);

// ---- Edges ------------------------------------------------------------------------------------

enum class edgestate { abuts, partial, gap, free, symmetry, collapsed };
constexpr std::size_t statecount = 6;
constexpr std::array<edgestate, statecount> allstates{edgestate::abuts,    edgestate::partial,
                                                      edgestate::gap,      edgestate::free,
                                                      edgestate::symmetry, edgestate::collapsed};
constexpr std::size_t stateindex(edgestate s) { return static_cast<std::size_t>(s); }
// "abuts", "partial", "gap", "free", "symmetry", "collapsed".
const char* statename(edgestate s);
// "first-line", "last-line", "first-column", "last-column".
const char* sidename(side where);

struct edgeref {
  std::size_t network = 0;  // from 1
  side where = side::firstline;
  friend bool operator==(const edgeref&, const edgeref&) = default;
};
// The edge's place in a list of all the model's edges, network after network in allsides order.
constexpr std::size_t edgeindex(const edgeref& e) {
  return edgecount * (e.network - 1) + edgeindex(e.where);
}

// Points i..j of an edge, from 1 like the report's lines and columns.
using stretch = std::pair<std::size_t, std::size_t>;

struct edgejudgement {
  edgestate status = edgestate::free;
  // abuts and partial: the edges it abuts, in the order met along the edge; gap: the one it runs
  // alongside, closest first (one, or more when equally close).
  std::vector<edgeref> with;
  std::size_t points = 0;  // of this edge
  // abuts: every point of the edge is a point of a partner edge, with a single partner of as many
  // points; otherwise panel codes must match the edges in fragments.
  bool pointforpoint = false;
  std::size_t partnerpoints = 0;  // the points of the (first) partner, for abuts, partial and gap
  std::vector<stretch> open;      // partial: the stretches that neither abut nor lie on the plane
  // partial, and abuts when the rest of the edge lies on the plane of symmetry: the stretches
  // on the plane, and those that abut a partner.
  std::vector<stretch> onplane;
  std::vector<stretch> abutting;
  // partial: for each open stretch, how far it stands off the plane of symmetry when it runs
  // alongside it (every point within a tenth of its reach of it), or -1.
  std::vector<double> openoffplane;
  // free: how far the edge stands off the plane of symmetry when it runs alongside it, or -1.
  double planegap = -1;
  // gap: the largest and the mean distance of the edge's points from the partner edge (as a
  // polyline); partial: the same from the first partner when the whole edge runs alongside it
  // (the open stretch stands off it by a gap); 0 otherwise.
  double maxgap = 0;
  double meangap = 0;
  // symmetry, and partial or free beside the plane: the plane's axis (0 x, 1 y, 2 z) and whether
  // it is the network's local plane.
  int planeaxis = 0;
  bool localplane = false;
};

// A plane of symmetry that the model reaches across although headers ask for images in it. Only
// a model that is really full-span sets the plane aside: one that reaches across it, on the side
// it reaches least, by more than this fraction of its extent across the plane. Less is a half
// model whose points stray (a root that dips across y = 0), and the plane stays: panel codes
// never switch it off for points slightly across.
constexpr float fullspanfraction = 0.01f;
struct crossing {
  int axis = 0;
  bool local = false;                 // a network's local plane (then `networks` is that one)
  std::vector<std::size_t> networks;  // the networks concerned: those asking for the image that
                                      // reach across it, or all that ask when none alone does
  float across = 0;  // how far it reaches across, on the side it reaches least
  float extent = 0;  // its extent across the plane
};

struct modeljudgement {
  std::vector<std::array<edgejudgement, edgecount>> edges;  // [network - 1][edgeindex]
  // Full-span: the plane is set aside, and a reader draws those networks twice, overlapping.
  // Edges on such a plane are judged as if no image were made there (a central fin's root on
  // y = 0 is then free).
  std::vector<crossing> crossings;
  // Reaching across by more than the tolerance but not full-span: the plane stays.
  std::vector<crossing> slight;
  // [network - 1]: the network lies in its own plane of symmetry; its image is itself and it
  // closes nothing.
  std::vector<bool> inownplane;
};

// Judges every edge of the model with the given tolerance, side by side. An edge collapsed to a
// point (all its points one point) is collapsed. Otherwise each panel side of it is on the plane
// (both its ends within the tolerance of a plane whose image its header asks for and that the
// model is not full-span across), abutting (both ends and its one-third and two-thirds points
// within the tolerance of some other edge, of this network or another, but not itself), or open;
// on the plane comes first. All sides on the plane: symmetry (even when the whole network lies
// in the plane); all abutting: abuts; abutting where not on the plane: abuts too, closed all
// along, with its stretches; a mixture with open sides: partial, with its stretches (single
// points that coincide do not count); otherwise gap when every point lies within a tenth of its reach
// (edge::reach) of one other edge; free (with how far it stands off the plane of symmetry when
// it runs alongside that).
modeljudgement judgeedges(const std::vector<networksurvey>& networks, float tolerance);

// Whether an edge of this status leaves no opening in the surface: abuts, symmetry, collapsed.
constexpr bool closes(edgestate s) {
  return s == edgestate::abuts || s == edgestate::symmetry || s == edgestate::collapsed;
}

// Whether the given networks (numbers from 1, as in the file) make a closed surface by the rules
// above: every edge of theirs closes, every edge that one of theirs abuts is theirs too, and
// none lies in its own plane of symmetry (it closes nothing). An empty list or a number outside
// the model is not closed.
bool closedcomponent(const modeljudgement& m, const std::vector<std::size_t>& networks);

// ---- Whole networks ---------------------------------------------------------------------------

enum class degeneracy { none, toofew, onepoint, oneline };

// toofew: fewer than 2 lines or 2 points per line, which panel codes refuse; onepoint: all its
// (finite) points within the tolerance of each other; oneline: all within the tolerance of one
// straight line.
degeneracy degenerate(const networksurvey& n, float tolerance);

// The axis of the plane of symmetry that the whole network lies in, within the tolerance, among
// those its header asks images in (its local plane judged in its own coordinates), or -1. Its
// image is then itself. `local` tells which plane it was.
int ownplane(const networksurvey& n, float tolerance, bool& local);

}  // namespace wgs
