// The words of findings, and check's sentences for edges.
#include "wgstool/common/findingwords.h"

#include "wgstool/common/numbertext.h"

namespace wgstool {

namespace {

constexpr const char* axisnames[] = {"x", "y", "z"};

}  // namespace

std::string quoted(std::string_view name) {
  // Built by appending: g++ 12 sees a false overlap in "'" + std::string at -O3.
  std::string result;
  result.reserve(name.size() + 2);
  result.push_back('\'');
  result.append(name);
  result.push_back('\'');
  return result;
}

std::string count(long long n, std::string_view thing) {
  std::string text = std::to_string(n);
  text += ' ';
  text += thing;
  if (n != 1) text += 's';
  return text;
}

std::string numberlist(const std::vector<std::size_t>& numbers) {
  std::string list;
  for (std::size_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
  return list;
}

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

std::string upto(double largest) { return "up to " + shortreal(static_cast<float>(largest)); }

std::string gapsize(double largest, double mean) {
  return upto(largest) + " (mean " +
         shortreal(static_cast<float>(mean)) + ")";
}

std::string edgewording::label(const wgs::edgeref& e) const {
  const wgs::networksurvey& n = of_(e.network);
  return edgelabel(e.network, n.name, e.where, n.head);
}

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

std::string edgewording::judgement(const wgs::edgeref& self, const wgs::edgejudgement& j) const {
  switch (j.status) {
    case wgs::edgestate::collapsed:
      return "collapsed to a point";
    case wgs::edgestate::abuts: {
      std::string text = "abuts " + partners(self, j.with);
      if (j.pointforpoint) return text;
      if (j.with.size() == 1 && j.points != j.partnerpoints) {
        return text + ", " + std::to_string(j.points) + " points against " +
               std::to_string(j.partnerpoints) + ": not point for point";
      }
      return text + ": not point for point";
    }
    case wgs::edgestate::symmetry:
      return std::string("in the ") + (j.localplane ? "local " : "") + "symmetry plane " +
             planename(j.planeaxis);
    case wgs::edgestate::partial: {
      // Built by appending: g++ 12 sees a false overlap in a chain of + here at -O3.
      std::string text = "partial: abuts ";
      text += partners(self, j.with);
      text += ", open at points ";
      text += stretchlist(j.open);
      if (j.maxgap > 0) {
        text += ' ';
        text += gapsize(j.maxgap, j.meangap);
        text += " off it";
      }
      return text;
    }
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
  return "free";
}

std::string edgewording::sentence(const wgs::edgeref& self, const wgs::edgejudgement& j) const {
  return label(self) + ": " + judgement(self, j);
}

}  // namespace wgstool
