// The words every wgstool report uses for what it finds, made here alone so that check's text
// and JSON, measure, weld, lint and the view page say the same thing the same way: names between
// apostrophes, counts and lists of numbers, axes and planes of symmetry, networks and their
// edges ("network 3 'WING-UPPER' line 7"), stretches of points and gap sizes, and the sentence
// that check gives an edge's judgement. Nothing here fails but by std::bad_alloc.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wgs/edgestatus.h"

namespace wgstool {

// 'NAME', its bytes that would not print as themselves shown as escapes (visibletext.h).
std::string quoted(std::string_view name);
// "1, 2, 5".
std::string numberlist(const std::vector<std::size_t>& numbers);
// "x", "y", "z" for 0, 1, 2.
const char* axisname(int axis);
// "y = 0" for axis 1.
std::string planename(int axis);
// "network 3 'WING-UPPER'".
std::string networklabel(std::size_t number, std::string_view name);
// "network 3 'WING-UPPER' line 7".
std::string edgelabel(std::size_t number, std::string_view name, wgs::side where,
                      const wgs::header& head);
// "lies entirely in its own plane of symmetry y = 0: its image is itself", of a network.
std::string ownplanewords(int axis, bool local);
// "3..5 and 7..9": points of an edge, from 1.
std::string stretchlist(const std::vector<wgs::stretch>& stretches);
// "the symmetry plane y = 0", "the local symmetry plane x = 0".
std::string symmetryplane(int axis, bool local);
// "up to 0.00504 off the plane y = 0": how far an open edge or stretch stands off its plane.
std::string offplanewords(double largest, int axis, bool local);
// "up to 0.00206403".
std::string upto(double largest);
// "up to 0.00206403 (mean 0.00105859)".
std::string gapsize(double largest, double mean);

// The sentences of check's edge judgements, naming partner edges through `of`, which gives the
// network of a number from 1 (it must outlive this).
class edgewording {
 public:
  using networkof = std::function<const wgs::networksurvey&(std::size_t number)>;
  explicit edgewording(networkof of) : of_(std::move(of)) {}

  // "network 3 'WING-UPPER' line 7".
  std::string label(const wgs::edgeref& e) const;
  // What follows an edge's label: "abuts network 2 'FUSELAGE-BASE' line 1", "free", "gap of up
  // to ... beside ...: a panel code sees an open edge here". A partner in the edge's own network
  // is "its own column 5".
  std::string judgement(const wgs::edgeref& self, const wgs::edgejudgement& j) const;
  // The report's whole line for the edge: label, ": ", judgement.
  std::string sentence(const wgs::edgeref& self, const wgs::edgejudgement& j) const;

 private:
  std::string partner(const wgs::edgeref& self, const wgs::edgeref& other) const;
  std::string partialwords(const wgs::edgeref& self, const wgs::edgejudgement& j) const;
  std::string partners(const wgs::edgeref& self, const std::vector<wgs::edgeref>& with) const;
  networkof of_;
};

}  // namespace wgstool
