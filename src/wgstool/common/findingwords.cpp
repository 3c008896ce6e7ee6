// The words of findings, and check's sentences for edges.
#include "wgstool/common/findingwords.h"

#include "wgstool/common/numbertext.h"
#include "wgstool/common/visibletext.h"

namespace wgstool {

namespace {

// Turns the finished judgement of an edge into the English of a report; nothing is measured here.
// Small functions word names, planes, stretches and distances, and the edgewording methods join
// them. A sentence is the edge's label followed by its judgement, which chooses the phrase by the
// edge's state and leaves partly joined edges to partialwords. Networks are looked up by number
// through of_ for their names and headers.
constexpr const char* axisnames[] = {"x", "y", "z"};

}  // namespace

std::string quoted(std::string_view name) {
  // Built by appending: g++ 12 sees a false overlap in "'" + std::string at -O3.
  std::string result;
  result.reserve(name.size() + 2);
  result.push_back('\'');
  result.append(visible(name));
  result.push_back('\'');
  return result;
}

// The list being empty marks the first number, so 3, 5 and 8 give "3, 5, 8" and no numbers give an
// empty text.
std::string numberlist(const std::vector<std::size_t>& numbers) {
  std::string list;
  for (std::size_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

// The axis is used directly as an index, so it must be 0, 1 or 2; the same holds for planename,
// where 1 gives "y = 0".
const char* axisname(int axis) { return axisnames[axis]; }

std::string planename(int axis) { return std::string(axisnames[axis]) + " = 0"; }

std::string networklabel(std::size_t number, std::string_view name) {
  std::string text = "network ";
  text += std::to_string(number);
  text += ' ';
  text += quoted(name);
  return text;
}

std::string edgelabel(std::size_t number, std::string_view name, wgs::side where,
                      const wgs::header& head) {
  std::string text = networklabel(number, name);
  text += ' ';
  text += wgs::edgename(where, head);
  return text;
}

std::string ownplanewords(int axis, bool local) {
  return std::string("lies entirely in its own ") + (local ? "local " : "") + "plane of symmetry " +
         planename(axis) + ": its image is itself";
}

// Stretches 1 to 3 and 5 to 7 give "1..3 and 5..7"; the numbers are printed as they come, without
// sorting or merging.
std::string stretchlist(const std::vector<wgs::stretch>& stretches) {
  std::string text;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    if (k > 0) text += " and ";
    text += std::to_string(stretches[k].first);
    text += "..";
    text += std::to_string(stretches[k].second);
  }
  return text;
}

std::string symmetryplane(int axis, bool local) {
  return std::string("the ") + (local ? "local " : "") + "symmetry plane " + planename(axis);
}

std::string offplanewords(double largest, int axis, bool local) {
  return upto(largest) + " off the " + (local ? "local " : "") + "plane " + planename(axis);
}

std::string upto(double largest) { return "up to " + shortreal(static_cast<float>(largest)); }

std::string gapsize(double largest, double mean) {
  return upto(largest) + " (mean " +
         shortreal(static_cast<float>(mean)) + ")";
}

std::string edgewording::label(const wgs::edgeref& e) const {
  const wgs::networksurvey& n = of_(e.network);
  return edgelabel(e.network, n.name, e.where, n.head);
}

// A partner in the same network, as when two edges of one network meet, is called "its own" edge
// instead of repeating the full label that begins the sentence.
std::string edgewording::partner(const wgs::edgeref& self, const wgs::edgeref& other) const {
  if (other.network == self.network) {
    return "its own " + wgs::edgename(other.where, of_(self.network).head);
  }
  return label(other);
}

std::string edgewording::partners(const wgs::edgeref& self,
                                  const std::vector<wgs::edgeref>& with) const {
  std::string text;
  for (std::size_t k = 0; k < with.size(); ++k) {
    text += (k > 0 ? " and " : "") + partner(self, with[k]);
  }
  return text;
}

// Every state named in the switch returns from it except free, which leaves it for the lines
// below.
std::string edgewording::judgement(const wgs::edgeref& self, const wgs::edgejudgement& j) const {
  switch (j.status) {
    case wgs::edgestate::collapsed:
      return "collapsed to a point";
    case wgs::edgestate::abuts: {
      std::string text = "abuts " + partners(self, j.with);
      // When part of the edge lies on the symmetry plane, both sets of stretches are named, so
      // that the reader can tell which points meet a partner and which the plane.
      if (!j.onplane.empty()) {
        text += " at points " + stretchlist(j.abutting) + ", in " + symmetryplane(j.planeaxis, j.localplane) +
                " at points " + stretchlist(j.onplane);
      }
      if (j.pointforpoint) return text;
      // The two counts are given only for a single partner with a different number of points: 9
      // and 5 give ", 9 points against 5: not point for point". With several partners, or equal
      // counts, only the closing words remain.
      if (j.with.size() == 1 && j.points != j.partnerpoints) {
        return text + ", " + std::to_string(j.points) + " points against " +
               std::to_string(j.partnerpoints) + ": not point for point";
      }
      return text + ": not point for point";
    }
    case wgs::edgestate::symmetry:
      return "in " + symmetryplane(j.planeaxis, j.localplane);
    case wgs::edgestate::partial:
      return partialwords(self, j);
    case wgs::edgestate::gap: {
      std::string text = "gap of ";
      text += gapsize(j.maxgap, j.meangap);
      text += " beside ";
      text += partners(self, j.with);
      text += ": a panel code sees an open edge here";
      return text;
    }
    case wgs::edgestate::free:
      break;
  }
  // A negative planegap means there is no distance to report; zero is still worded.
  if (j.planegap >= 0) return "free, " + offplanewords(j.planegap, j.planeaxis, j.localplane);
  return "free";
}

// "partial: abuts P at points 3..5, in the symmetry plane y = 0 at points 1..3, open at points
// 5..7 (up to 0.00504 off the plane y = 0)", each part there only when it has stretches; the
// abutting stretches are named only beside stretches on the plane ("partial: abuts P, open at
// points 3..5" otherwise).
std::string edgewording::partialwords(const wgs::edgeref& self, const wgs::edgejudgement& j) const {
  // Built by appending: g++ 12 sees a false overlap in a chain of + here at -O3.
  std::string text = "partial: ";
  // Stays empty until a part has been written, so each later part can put it first without knowing
  // which ones came before, and a text with only open stretches has no stray comma.
  std::string comma;
  if (!j.with.empty()) {
    text += "abuts ";
    text += partners(self, j.with);
    // Beside stretches on the plane, each stretch is named.
    if (!j.onplane.empty()) {
      text += " at points ";
      text += stretchlist(j.abutting);
    }
    comma = ", ";
  }
  if (!j.onplane.empty()) {
    text += comma;
    text += "in ";
    text += symmetryplane(j.planeaxis, j.localplane);
    text += " at points ";
    text += stretchlist(j.onplane);
    comma = ", ";
  }
  if (!j.open.empty()) {
    text += comma;
    text += "open at points ";
    for (std::size_t k = 0; k < j.open.size(); ++k) {
      if (k > 0) text += " and ";
      // Stretches are worded one at a time here, not as a whole list, so that each can carry its
      // own distance from the plane.
      text += stretchlist({j.open[k]});
      // The distances are matched to the open stretches by position; a list that is too short or a
      // negative entry leaves the brackets out.
      if (k < j.openoffplane.size() && j.openoffplane[k] >= 0) {
        text += " (";
        text += offplanewords(j.openoffplane[k], j.planeaxis, j.localplane);
        text += ')';
      }
    }
  }
  // This size belongs to the edge as a whole, so it comes once, after all the parts, and is left
  // out when it is zero.
  if (j.maxgap > 0) {
    text += ' ';
    text += gapsize(j.maxgap, j.meangap);
    text += " off it";
  }
  return text;
}

std::string edgewording::sentence(const wgs::edgeref& self, const wgs::edgejudgement& j) const {
  return label(self) + ": " + judgement(self, j);
}

}  // namespace wgstool
