// The second reading of weld's input, written network by network with the moves put in place
// and every other value in the text the file gave it.
#include "wgstool/weld/weldwrite.h"

#include <cmath>
#include <span>
#include <string_view>

#include "geometry/pointformat.h"
#include "wgs/failures.h"
#include "wgs/freefield.h"
#include "wgs/linesource.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/export/pointfields.h"
#include "wgstool/export/wgswriter.h"
#include "wgstool/weld/pointtexts.h"

namespace wgstool {

weldmoves storedmoves(const wgs::weldresult& plan) {
  weldmoves moves;
  for (const wgs::pointmove& move : plan.moves) {
    // Written with the digits they need (pointfields.h), the targets are held exactly.
    const wgs::point3 to = move.to;
    if (to == move.from) continue;
    const gridkey key{move.network, move.line, move.point};
    moves.to[key] = to;
    moves.length[key] = wgs::length(to - move.from);
  }
  return moves;
}

namespace {

// Whether a text reads as the value the reader gave for it: always, unless the file changed
// between the two readings.
bool readsas(std::string_view text, float value) {
  float read = 0;
  if (!wgs::parsereal(text, read)) return false;
  return read == value || (std::isnan(read) && std::isnan(value));
}

// A network's point lines, line by line beside the texts of its values: the points that move
// (from `next` on, in order of line and point) and every point of a network written placed get
// new fields, the others the texts they had.
void writepoints(gridloftutilities::outputsink& out, const wgs::network& net, bool placed,
                 pointtexts& texts, std::map<gridkey, wgs::point3>::const_iterator& next,
                 std::map<gridkey, wgs::point3>::const_iterator end, const wgs::linesource& source) {
  const std::size_t perline = net.perline();
  for (std::size_t l = 0; l < net.lines(); ++l) {
    const std::span<const std::string_view> kept = texts.next(3 * perline);
    pointfields fields(out);
    for (std::size_t p = 0; p < perline; ++p) {
      const bool moved = next != end && next->first == gridkey{net.number, l, p};
      const wgs::point3 where = moved ? next->second : net.at(l, p);
      if (moved) ++next;
      for (int axis = 0; axis < 3; ++axis) {
        const std::string_view text = kept[3 * p + static_cast<std::size_t>(axis)];
        if (moved || placed) {
          fields.value(where[axis]);
        } else if (readsas(text, where[axis])) {
          fields.text(text);
        } else {
          throw wgs::malformed(source.name(), source.number(),
                               "the file is not as it was when it was first read; was it changed?");
        }
      }
    }
    fields.end();
  }
}

}  // namespace

weldwritten writewelded(const std::string& input, atomicoutput& file, const weldmoves& moves,
                        const networkeditor& edit, const std::optional<wgs::fileidentity>& first) {
  wgs::linesource source(input);
  wgs::reader reader(source);
  wgs::linesource textsource(input);
  wgs::expectsamefile(source, first);
  wgs::expectsamefile(textsource, first);
  pointtexts texts(textsource);
  wgswriter writer(file.sink(), wgstooltitle(input));
  wgs::network net;
  weldwritten written;
  written.values = nonfinitelog(input, writtenasread);
  auto next = moves.to.cbegin();
  while (reader.next(net)) {
    written.values.look(net);
    texts.beginnetwork(net.head.given);
    if (edit) {
      const networkedit change = edit(net);
      for (const wholenetwork& w : change.before) writer.write(w.name, w.head, w.xyz);
      if (change.replaced) {
        for (const wholenetwork& w : change.instead) writer.write(w.name, w.head, w.xyz);
        // Its texts are passed over, and so are any moves asked for it.
        for (std::size_t l = 0; l < net.lines(); ++l) texts.next(3 * net.perline());
        while (next != moves.to.cend() && std::get<0>(next->first) == net.number) ++next;
        continue;
      }
    }
    const bool hasmoves = next != moves.to.cend() && std::get<0>(next->first) == net.number;
    // Moves are in the model's coordinates: a network that its header places is written placed.
    const bool placed = hasmoves && !wgs::placement(net.head).identity();
    if (placed) {
      wgs::applyplacement(net);
      wgs::clearplacement(net.head);
      written.placed.push_back(net.number);
    }
    writer.begin(net.name, net.head);
    writepoints(file.sink(), net, placed, texts, next, moves.to.cend(), textsource);
  }
  wgs::expectsamefile(source, first);
  wgs::expectsamefile(textsource, first);
  file.commit();
  return written;
}

}  // namespace wgstool
