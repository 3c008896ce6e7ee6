// join's mended caps and closed noses, planned and then written network by network.
#include "wgstool/join/mending.h"

#include <algorithm>

#include "wgs/placement.h"
#include "wgstool/common/reportline.h"
#include "wgstool/join/noseclose.h"

namespace wgstool {

// Holds what is to be written differently from the input, keyed by network number, and hands it
// out as the networks go by. record and closenoses fill the plan; edit then looks up one network
// at a time, and write sends its answer to a writer. Planning has to be finished before the first
// edit, and the networks must be asked about in file order, since edit also remembers the names
// that have passed.
std::string mending::record(const capjudgement& judged, int end, const std::string& other) {
  if (judged.verdict == capverdict::rebuilt) {
    rebuilt_[judged.network] = {judged.name, judged.head, judged.xyz};
  }
  // Taken whatever the verdict, so a judgement can rebuild one cap and leave out others.
  leftout_.insert(judged.leftout.begin(), judged.leftout.end());
  return capwords(judged, end, other);
}

void mending::closenoses(const std::vector<bodyshape>& bodies, const std::vector<std::size_t>& remade,
                         double tolerance, gridloftutilities::outputsink& out) {
  for (const bodyshape& b : bodies) {
    const ring& first = b.rings.front();
    std::string line = "  body " + b.name + ": nose ";
    if (first.r <= tolerance) {
      line.append("pointed: nothing to close");
    } else if (std::find(remade.begin(), remade.end(), b.network) != remade.end()) {
      line.append("closed by ").append(nosename(b.name)).append(" and the parts beside it, one a band");
    } else {
      // Only the centre is kept; the ring's points are taken from the body's own network when edit
      // meets it.
      noses_[b.network] = {static_cast<float>(first.x), static_cast<float>(first.yc),
                           static_cast<float>(first.zc)};
      line.append("closed by ").append(nosename(b.name));
    }
    reportline(out, line);
  }
}

networkedit mending::edit(const wgs::network& net) {
  networkedit change;
  if (const auto nose = noses_.find(net.number); nose != noses_.end()) {
    const std::string name = nosename(net.name);
    // Looked up before this network's own name is added, so only a nose earlier in the file
    // counts.
    if (!named_.contains(name)) {
      // The body's first ring as the model places it; the nose is written placed, as its points
      // are, with the body's symmetry codes.
      const wgs::placement place(net.head);
      std::vector<wgs::point3> ring(net.perline());
      for (std::size_t p = 0; p < ring.size(); ++p) {
        ring[p] = place.identity() ? net.at(0, p) : place.apply(net.at(0, p));
      }
      // The ring's points are already placed, so a placement left in the copied header would move
      // them twice.
      wgs::header head = net.head;
      wgs::clearplacement(head);
      head.lines = 2;
      change.before.push_back({name, head, nosenetwork(ring, nose->second)});
    }
  }
  std::string name = net.name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  named_.insert(name);
  if (const auto made = rebuilt_.find(net.number); made != rebuilt_.end()) {
    change.replaced = true;
    change.instead.push_back(made->second);
  } else if (leftout_.contains(net.number)) {
    // Replaced with nothing in its stead, which drops the network; a rebuilt cap is tested first
    // and so wins over being left out.
    change.replaced = true;
  }
  return change;
}

bool mending::write(const wgs::network& net, wgswriter& writer) {
  const networkedit change = edit(net);
  for (const wholenetwork& w : change.before) writer.write(w.name, w.head, w.xyz);
  for (const wholenetwork& w : change.instead) writer.write(w.name, w.head, w.xyz);
  return change.replaced;
}

}  // namespace wgstool
