// What join writes beside what it re-makes at its junctions: the caps of the ends it does not
// attach to a body, as capclose.h judges them (made again in place, or left out), and with
// --close-noses a network closing the open nose ring of each body it does not re-make, written
// just before the body. Filled in as the report is made, then asked about every network as the
// model is read again, by the plain copy (weld's writer, which keeps every other value's text)
// and by the writer of the joined model alike.
// Not pure: one mending holds what it has planned, for one thread at a time. record and edit
// throw nothing but std::bad_alloc; closenoses and write throw what the report's sink and the
// writer throw. What edit returns is the caller's own.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "io/outputsink.h"
#include "wgs/network.h"
#include "wgstool/export/wgswriter.h"
#include "wgstool/join/bodyshape.h"
#include "wgstool/join/capclose.h"
#include "wgstool/weld/weldwrite.h"

namespace wgstool {

class mending {
 public:
  // Keeps what the judgement asks to write and gives the report's words for it (capwords).
  std::string record(const capjudgement& judged, int end, const std::string& other = {});

  // Plans a nose network for every body of `bodies` but the networks `remade` whose first ring
  // has a radius above `tolerance`, and reports each body's nose to `out`: "  body NAME: nose
  // closed by NAME-NOSE", "... nose pointed: nothing to close"; a re-made body's nose is closed
  // by the writer of the joined model, in one part a band: "... nose closed by NAME-NOSE and
  // the parts beside it".
  void closenoses(const std::vector<bodyshape>& bodies, const std::vector<std::size_t>& remade,
                  double tolerance, gridloftutilities::outputsink& out);

  // What to write for `net` (as read, before its placement), in order: the networks ahead of it,
  // and whether it is replaced and by what. A nose is planned once: a body whose NAME-NOSE came
  // before it in the file (a model that join closed before) gets no second one.
  networkedit edit(const wgs::network& net);

  // The same written to `writer`; true when `net` itself is not to be written.
  bool write(const wgs::network& net, wgswriter& writer);

  // Whether anything is written otherwise than as it was.
  bool changes() const { return !rebuilt_.empty() || !leftout_.empty() || !noses_.empty(); }

 private:
  std::map<std::size_t, wholenetwork> rebuilt_;  // by the network replaced
  std::set<std::size_t> leftout_;
  std::map<std::size_t, wgs::point3> noses_;     // the nose ring's centre, by the body's network
  std::set<std::string> named_;                  // noses already in the file
};

}  // namespace wgstool
