// The cards of a deck, group by group.
#include "wgstool/panair/deckwriter.h"

#include <string_view>

#include "wgstool/panair/deckfield.h"

namespace wgstool::panair {

namespace {

using gridloftutilities::outputsink;

// One card built up field by field.
class card {
 public:
  // A number right-justified in the next field; `what` names it if it cannot be written.
  card& field(double value, const std::string& what) {
    const std::optional<std::string> text = fieldtextof(value);
    if (!text) throw nonfinitevalue(what + " is not a finite number");
    text_.append(fieldwidth - text->size(), ' ');
    text_ += *text;
    return *this;
  }
  card& count(std::size_t value) { return field(static_cast<double>(value), "a count"); }
  // Free text from column 1, as a network name in a wake card.
  card& text(std::string_view words) {
    text_ += words;
    return *this;
  }
  // The text padded to the next field's start.
  card& tofield() {
    text_.append((fieldwidth - text_.size() % fieldwidth) % fieldwidth, ' ');
    return *this;
  }
  // A name in columns 71 to 80.
  card& name(std::string_view name) {
    text_.resize(namecolumn, ' ');
    text_ += name.substr(0, namelength);
    return *this;
  }
  void writeto(outputsink& out) {
    if (text_.size() > cardcolumns) text_.resize(cardcolumns);
    out.write(text_);
    out.put('\n');
    text_.clear();
  }

 private:
  std::string text_;
};

void group(outputsink& out, std::string_view keyword) {
  card().text(keyword).writeto(out);
}

void setting(outputsink& out, double value, const std::string& what) {
  card().field(value, what).writeto(out);
}

// A title line as one card: control characters (a line break in a file name would end the card
// and shift every card after it) become blanks, and a card that would be blank (which the code
// may take for the end of a group) says that there is no title.
std::string titlecard(const std::string& line) {
  std::string text = line;
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  if (text.find_first_not_of(' ') == std::string::npos) text = "(no title)";
  // Nor may it begin as a comment card does.
  if (text[0] == '=' || text[0] == '!') text = std::string(" ") + text;
  return text;
}

void writetitle(const deck& d, outputsink& out) {
  group(out, "$title");
  for (const std::string& line : d.title) card().text(titlecard(line)).writeto(out);
}

void writecontrols(const deck& d, outputsink& out) {
  group(out, "$datacheck");
  setting(out, d.datacheck ? 1 : 0, "datacheck");
  group(out, "$symmetry - misymm (about y = 0), mjsymm (about z = 0)");
  card().field(d.halfmodel ? 1 : 0, "misymm").field(d.zimage ? 1 : 0, "mjsymm").writeto(out);
  group(out, "$mach number");
  setting(out, d.mach, "the Mach number");
  group(out, "$cases - number of solutions");
  card().count(d.alpha.size()).writeto(out);
}

// An axis angle, then one angle per case.
void writeangles(outputsink& out, std::string_view keyword, double axis,
                 const std::vector<double>& angles, const std::string& what) {
  group(out, keyword);
  setting(out, axis, what + " of the compressibility axis");
  card row;
  for (const double angle : angles) row.field(angle, what);
  row.writeto(out);
}

void writeprintout(outputsink& out) {
  // Quiet: no listing of singularities, geometry or boundary conditions; forces per network, and
  // no tables of the flow at every surface point.
  group(out, "$printout options");
  card c;
  for (int i = 0; i < 6; ++i) c.field(0, "a printout flag");
  c.writeto(out);
  card().field(0, "ipraic").field(0, "nexdgn").field(-1, "ioutpr").field(1, "ifmcpr").writeto(out);
}

void writereferences(const references& r, outputsink& out) {
  group(out, "$references - xref yref zref, then sref bref cref dref");
  card().field(r.x, "xref").field(r.y, "yref").field(r.z, "zref").writeto(out);
  card().field(r.area, "sref").field(r.span, "bref").field(r.chord, "cref")
      .field(r.span, "dref").writeto(out);
}

void writetolerance(outputsink& out) {
  // The default edge abutment tolerance, and no echo of every network's geometry.
  group(out, "$eat - edge abutment tolerance");
  card().field(0, "epsgeo").field(-1, "igeoin").writeto(out);
}

std::string pointname(const decknetwork& net, std::size_t index) {
  return "network '" + net.name + "' point " + std::to_string(index % net.rows + 1) +
         " of column " + std::to_string(index / net.rows + 1);
}

void writepoints(const decknetwork& net, std::size_t number, outputsink& out) {
  group(out, "$points - network " + std::to_string(number) + " " + net.name);
  card().count(1).writeto(out);
  card kt;
  kt.field(static_cast<int>(net.kt), "kt");
  if (net.kt == boundary::wake) kt.field(net.matching, "matcw");
  kt.writeto(out);
  card().count(net.rows).count(net.columns).name(net.name).writeto(out);
  // Two points to a card, and every column on cards of its own.
  for (std::size_t column = 0; column < net.columns; ++column) {
    for (std::size_t row = 0; row < net.rows; row += 2) {
      card c;
      for (std::size_t k = row; k < row + 2 && k < net.rows; ++k) {
        const std::size_t index = column * net.rows + k;
        const wgs::point3& p = net.points[index];
        const std::string where = pointname(net, index);
        c.field(p.x, where + ": x").field(p.y, where + ": y").field(p.z, where + ": z");
      }
      c.writeto(out);
    }
  }
}

// One group for the wakes of one kind of matching.
void writewakes(const deck& d, int matching, std::string_view keyword, outputsink& out) {
  std::size_t count = 0;
  for (const deckwake& w : d.wakes) count += w.matching == matching ? 1 : 0;
  if (count == 0) return;
  group(out, keyword);
  card().count(count).writeto(out);
  card().field(static_cast<int>(boundary::wake), "kt").field(matching, "matcw").writeto(out);
  for (const deckwake& w : d.wakes) {
    if (w.matching != matching) continue;
    card()
        .text(w.parent)
        .tofield()
        .field(static_cast<int>(w.edge), "an edge")
        .field(w.xend, "the end of wake '" + w.name + "'")
        .field(0, "twake")
        .name(w.name)
        .writeto(out);
  }
}

// Thin sheets count in the totals only when chosen, with the pressures of both their sides.
void writeforces(const deck& d, outputsink& out) {
  std::vector<std::size_t> thin;
  for (std::size_t i = 0; i < d.networks.size(); ++i) {
    if (d.networks[i].kt == boundary::thin) thin.push_back(i + 1);
  }
  if (thin.empty()) return;
  group(out, "$forces - thin sheets added to the totals, both sides' pressures");
  card().text("*network selection").writeto(out);
  card().count(thin.size()).field(0, "icomop").writeto(out);
  for (const std::size_t n : thin) card().count(n).writeto(out);
  card().text("*pressure surface").writeto(out);
  card().count(thin.size()).writeto(out);
  for (const std::size_t n : thin) card().count(n).field(3, "a pressure code").writeto(out);
}

}  // namespace

void writedeck(const deck& d, outputsink& out) {
  writetitle(d, out);
  writecontrols(d, out);
  writeangles(out, "$angles of attack", d.alphaaxis, d.alpha, "angle of attack");
  if (!d.beta.empty()) writeangles(out, "$sideslip", d.betaaxis, d.beta, "sideslip angle");
  writeprintout(out);
  writereferences(d.reference, out);
  writetolerance(out);
  for (std::size_t i = 0; i < d.networks.size(); ++i) writepoints(d.networks[i], i + 1, out);
  writewakes(d, 0, "$trailing wakes - from trailing edges", out);
  writewakes(d, 1, "$trailing wakes - behind bases", out);
  writeforces(d, out);
  if (d.trefftz) group(out, "$trefftz plane analysis");
  group(out, "$end of the deck");
}

}  // namespace wgstool::panair
