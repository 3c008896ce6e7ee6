/*
 * Matches the deck's networks with the model's and puts networks and their edges into words.
 * namenetworks() lists the deck's networks first, because the wakes appended after them look up
 * their parent in that list. The numbers it gives are the position plus one, and describe() for an
 * edge stretch depends on this to find its network. That overload starts from the text of the
 * other one and adds the edge, its range and its end points.
 */
#include "wgstool/results/modelnames.h"

#include <algorithm>
#include <map>

#include "wgstool/common/numbertext.h"
#include "wgstool/measure/measurenames.h"
#include "wgstool/panair/decknames.h"

namespace wgstool::results {

namespace {

// The components of the model's names, pieces of a re-made body given to the body their stem
// begins (the body's own name survives in its base's, "FUSELAGE-BASE").
std::vector<std::string> componentsof(const std::vector<std::string>& names) {
  std::vector<std::string> components;
  for (const std::string& n : names) components.push_back(componentof(n).component);
  std::vector<std::string> out = components;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string stem = piecestem(names[i]);
    if (stem.empty()) continue;
    out[i] = stem;
    for (const std::string& c : components) {
      // A longer component that begins with the stem and is no piece itself is taken as the body:
      // with the stem FUSE and a component FUSELAGE, the piece goes to FUSELAGE. The first such
      // component in the order of the names wins; without one the stem stays.
      if (c.size() > stem.size() && c.compare(0, stem.size(), stem) == 0 && piecestem(c).empty()) {
        out[i] = c;
        break;
      }
    }
  }
  return out;
}

std::string where(const wgs::point3& p) {
  // Built by appending: g++ 12 sees a false overlap in "text" + std::string at -O3.
  std::string text = "(";
  text.append(shortreal(p.x)).append(", ").append(shortreal(p.y)).append(", ").append(shortreal(p.z));
  return text.append(")");
}

// Names a wake's parent edge without line or row numbers, since describe() gets the wake alone and
// not the size of its parent.
const char* edgeword(int edge) {
  switch (edge) {
    case 1: return "column 1";
    case 2: return "last line";
    case 3: return "last column";
    default: return "line 1";
  }
}

std::string edgename(const runnetwork& r, int edge) {
  const givennetwork& n = r.points;
  if (r.from == origin::wake) {
    switch (edge) {
      case 1: return "leading edge";
      case 3: return "downstream end";
      default: return "side";
    }
  }
  if (r.from == origin::deck) return "side";
  switch (edge) {
    case 1: return "column 1";
    case 2: return "line " + std::to_string(n.columns);
    case 3: return "column " + std::to_string(n.rows);
    default: return "line 1";
  }
}

}  // namespace

std::vector<runnetwork> namenetworks(const deckfile& deck, const std::vector<modelnetwork>& model) {
  std::vector<std::string> names;
  for (const modelnetwork& m : model) names.push_back(m.name);
  const std::vector<std::string> shorts = panair::decknames(names);
  const std::vector<std::string> components = componentsof(names);
  // A model network is given away once, so two deck networks of the same name and size get
  // successive model networks and not both the first.
  std::vector<bool> taken(model.size(), false);
  std::vector<runnetwork> run;
  for (const givennetwork& g : deck.networks) {
    runnetwork r;
    r.number = static_cast<int>(run.size() + 1);
    r.deckname = g.name;
    r.name = g.name;
    r.points = g;
    std::size_t found = model.size();
    // The shortened names are tried over the whole model first; the full names get their turn when
    // that finds nothing.
    for (int pass = 0; pass < 2 && found == model.size(); ++pass) {
      for (std::size_t j = 0; j < model.size(); ++j) {
        const bool named = pass == 0 ? shorts[j] == g.name : model[j].name == g.name;
        // The sizes must agree as well as the name, with rows against points per line and columns
        // against lines.
        if (!taken[j] && named && model[j].perline == g.rows && model[j].lines == g.columns) {
          found = j;
          break;
        }
      }
    }
    if (found < model.size()) {
      taken[found] = true;
      r.modelindex = found;
      r.name = model[found].name;
      r.component = components[found];
    } else if (g.kt == 20) {
      r.from = origin::deck;
    } else {
      // A network matched to nothing keeps origin::model but has modelindex nomodel, so code that
      // needs the WGS network must test the index and not the origin.
      const std::string stem = piecestem(g.name);
      r.component = stem.empty() ? componentof(g.name).component : stem;
    }
    run.push_back(std::move(r));
  }
  for (const generatedwake& w : deck.wakes) {
    runnetwork r;
    r.number = static_cast<int>(run.size() + 1);
    r.deckname = w.name;
    r.name = w.name;
    r.from = origin::wake;
    r.wakeedge = w.edge;
    // Wakes already appended are passed over, so a wake is not taken as a parent. If no parent is
    // found, wakeof and the points stay empty, which both describe() functions allow for.
    const auto parent = std::find_if(run.begin(), run.end(), [&](const runnetwork& p) {
      return p.from != origin::wake && p.deckname == w.parent;
    });
    if (parent != run.end()) {
      r.wakeof = parent->name;
      r.points = wakenetwork(w, parent->points);
    }
    run.push_back(std::move(r));
  }
  return run;
}

std::string describe(const runnetwork& net) {
  std::string text;
  if (net.from == origin::wake) {
    text = "the wake " + net.deckname;
    if (!net.wakeof.empty()) text += " behind '" + net.wakeof + "' " + edgeword(net.wakeedge);
    return text + " (network " + std::to_string(net.number) + ")";
  }
  if (net.from == origin::deck) {
    return "the deck's carry-over wake " + net.deckname + " (network " + std::to_string(net.number) + ")";
  }
  text = "'" + net.name + "' (network " + std::to_string(net.number);
  if (net.deckname != net.name) text += ", " + net.deckname + " in the deck";
  return text + ")";
}

std::string describe(const std::vector<runnetwork>& run, const edgestretch& e) {
  // Network numbers start at 1. One out of range still gives a readable text, and the check must
  // come before the index below.
  if (e.network < 1 || static_cast<std::size_t>(e.network) > run.size()) {
    return "network " + std::to_string(e.network) + " edge " + std::to_string(e.edge) +
           " (no such network in the deck)";
  }
  const runnetwork& n = run[static_cast<std::size_t>(e.network - 1)];
  std::string text = describe(n);
  const givennetwork& g = n.points;
  if (g.points.empty()) return text + " edge " + std::to_string(e.edge);
  text.append(" ").append(edgename(n, e.edge)).append(" (deck edge ").append(std::to_string(e.edge)).append(")");
  if (n.from != origin::model) {
    // A first or last of 0 stands for the end of the edge, so a stretch without a range is given
    // from corner to corner. Edges 1 and 3 have as many points as there are columns, the others as
    // many as there are rows.
    const int last = static_cast<int>((e.edge == 1 || e.edge == 3) ? g.columns : g.rows);
    const int first = e.first > 0 ? e.first : 1;
    text.append(", from ").append(where(edgepoint(g, e.edge, first)));
    text.append(" to ").append(where(edgepoint(g, e.edge, e.last > 0 ? e.last : last)));
  } else if (e.first > 0 && e.last > 0) {
    // Along rows 1 and nm the points are the WGS lines; along the columns, the points of a line.
    // Edges 3 and 4 run backwards.
    const bool acrosslines = e.edge == 1 || e.edge == 3;
    const std::size_t count = acrosslines ? g.columns : g.rows;
    const auto index = [&](int k) {
      return (e.edge == 1 || e.edge == 2) ? static_cast<std::size_t>(k) : count + 1 - static_cast<std::size_t>(k);
    };
    std::size_t a = index(e.first), b = index(e.last);
    // The numbers are put in rising order, here 6 to 8, while the coordinates below keep the
    // direction of the stretch.
    if (a > b) std::swap(a, b);
    text += acrosslines ? ", lines " : ", points ";
    text += std::to_string(a) + " to " + std::to_string(b) + ", from " +
            where(edgepoint(g, e.edge, e.first)) + " to " + where(edgepoint(g, e.edge, e.last));
  }
  return text;
}

}  // namespace wgstool::results
