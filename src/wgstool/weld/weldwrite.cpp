// The second reading of weld's input, written network by network with the moves put in place.
#include "wgstool/weld/weldwrite.h"

#include "wgs/linesource.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/wgswriter.h"

namespace wgstool {

weldmoves storedmoves(const wgs::weldresult& plan) {
  weldmoves moves;
  for (const wgs::pointmove& move : plan.moves) {
    const wgs::point3 to{asstored(move.to.x), asstored(move.to.y), asstored(move.to.z)};
    if (to == move.from) continue;
    const gridkey key{move.network, move.line, move.point};
    moves.to[key] = to;
    moves.length[key] = wgs::length(to - move.from);
  }
  return moves;
}

weldwritten writewelded(const std::string& input, const std::string& output, const weldmoves& moves) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  atomicoutput file(output);
  wgswriter writer(file.sink(), wgstooltitle(input));
  wgs::network net;
  weldwritten written;
  auto next = moves.to.begin();
  const auto ofthis = [&] { return next != moves.to.end() && std::get<0>(next->first) == net.number; };
  while (reader.next(net)) {
    written.nonfinite += countnonfinite(net);
    if (ofthis() && !wgs::placement(net.head).identity()) {
      wgs::applyplacement(net);
      wgs::clearplacement(net.head);
      written.placed.push_back(net.number);
    }
    for (; ofthis(); ++next) net.set(std::get<1>(next->first), std::get<2>(next->first), next->second);
    writer.write(net.name, net.head, net.xyz);
  }
  file.commit();
  return written;
}

}  // namespace wgstool
