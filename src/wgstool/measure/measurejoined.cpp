// The components that close only together. wgstool join cuts a wing's root to the junction curve
// and re-makes the body around it as several networks, each named as a component of its own: none
// of them closes alone, since each abuts the others, but together they close. Such components are
// measured as one joined whole: the smallest union of them, connected through abutting edges,
// whose every edge closes and abuts only edges of the union (check's judgement, as
// wgs::closedcomponent takes it). Names play no part, so any naming of the pieces is found alike.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "wgstool/measure/measuresteps.h"

namespace wgstool {

namespace {

// Whether every edge of the component's networks closes by itself or abuts other edges: then it
// is open only where it abuts other components. The last line of a network of one line is its
// first, and so for columns, as openedges takes them.
bool closesbutforothers(const measuring& m, const modelmeasure& model,
                        const std::vector<std::size_t>& members) {
  for (std::size_t i : members) {
    if (model.networks[i].sheet || m.edges.inownplane[i]) return false;
    const wgs::header& h = m.surveys[i].head;
    for (std::size_t s = 0; s < wgs::edgecount; ++s) {
      if ((wgs::allsides[s] == wgs::side::lastline && h.lines == 1) ||
          (wgs::allsides[s] == wgs::side::lastcolumn && h.points == 1)) {
        continue;
      }
      if (!wgs::closes(m.edges.edges[i][s].status)) return false;
    }
  }
  return true;
}

// Whether two of the set's networks meet the edge along a line they share, so that three
// surfaces meet there: a wall inside the set, whose faces would count once where the volume on
// either side needs them twice, so that the union's volume is not known from its surface.
bool threemeet(const measuring& m, const std::vector<bool>& inset, const wgs::edgejudgement& j) {
  for (const wgs::edgeref& a : j.with) {
    if (!inset[a.network - 1]) continue;
    const wgs::edgejudgement& ja = m.edges.edges[a.network - 1][wgs::edgeindex(a.where)];
    for (const wgs::edgeref& b : j.with) {
      if (!(b == a) && inset[b.network - 1] &&
          std::find(ja.with.begin(), ja.with.end(), b) != ja.with.end()) {
        return true;
      }
    }
  }
  return false;
}

struct joining {
  std::vector<std::size_t> componentof;  // [network index]: its component's place in m.order
  std::vector<bool> candidate;           // [component]: open only where it abuts others
};

// The smallest union of components that holds `start` and every component that an edge of its
// networks abuts, sorted; `closes` false, and the union as far as it was followed, when it
// reaches a component that is no candidate.
struct reached {
  std::vector<std::size_t> set;
  bool closes = true;
};
reached reach(const measuring& m, const joining& j, std::size_t start) {
  reached r{{start}};
  std::vector<std::size_t>& set = r.set;
  std::vector<bool> seen(j.candidate.size(), false);
  seen[start] = true;
  for (std::size_t next = 0; next < set.size(); ++next) {
    for (std::size_t i : m.members.at(m.order[set[next]])) {
      for (const wgs::edgejudgement& e : m.edges.edges[i]) {
        for (const wgs::edgeref& w : e.with) {
          const std::size_t c = j.componentof[w.network - 1];
          if (seen[c]) continue;
          if (!j.candidate[c]) {
            r.closes = false;
            return r;
          }
          seen[c] = true;
          set.push_back(c);
        }
      }
    }
  }
  std::sort(set.begin(), set.end());
  return r;
}

// The networks of the components, in the file's order.
std::vector<std::size_t> networksof(const measuring& m, const std::vector<std::size_t>& set) {
  std::vector<std::size_t> networks;
  for (std::size_t c : set) {
    const std::vector<std::size_t>& members = m.members.at(m.order[c]);
    networks.insert(networks.end(), members.begin(), members.end());
  }
  std::sort(networks.begin(), networks.end());
  return networks;
}

// Whether the networks close as one surface without a wall inside.
bool closedwhole(const measuring& m, const std::vector<std::size_t>& networks) {
  std::vector<bool> inset(m.networks.size(), false);
  for (std::size_t i : networks) inset[i] = true;
  if (!openedges(m.edges, m.surveys, inset).empty()) return false;
  for (std::size_t i : networks) {
    for (const wgs::edgejudgement& e : m.edges.edges[i]) {
      if (threemeet(m, inset, e)) return false;
    }
  }
  return true;
}

}  // namespace

void measurejoined(const measuring& m, modelmeasure& model) {
  joining j;
  j.componentof.resize(m.networks.size());
  j.candidate.assign(m.order.size(), false);
  for (std::size_t c = 0; c < m.order.size(); ++c) {
    const std::vector<std::size_t>& members = m.members.at(m.order[c]);
    for (std::size_t i : members) j.componentof[i] = c;
    j.candidate[c] = !model.components[c].volume && closesbutforothers(m, model, members);
  }
  // Each candidate's smallest union. Edges abut both ways, so a member of a union reaches that
  // union again: it is not followed a second time, which keeps a model of many components
  // joined in one whole from costing the square of their number, and leaves the unions apart.
  std::vector<std::vector<std::size_t>> unions;
  std::vector<bool> followed(m.order.size(), false);
  for (std::size_t c = 0; c < m.order.size(); ++c) {
    if (!j.candidate[c] || followed[c]) continue;
    reached r = reach(m, j, c);
    for (std::size_t k : r.set) followed[k] = true;
    if (r.closes && r.set.size() >= 2) unions.push_back(std::move(r.set));
  }
  for (const std::vector<std::size_t>& set : unions) {
    const std::vector<std::size_t> networks = networksof(m, set);
    if (!closedwhole(m, networks)) continue;
    joinedmeasure whole;
    double volume = 0;
    for (std::size_t i : networks) {
      whole.networks.push_back(m.networks[i].number);
      whole.wettedarea += model.networks[i].wettedarea;
      volume += m.volumes[i];
    }
    whole.volume = std::fabs(volume);
    model.joined.push_back(std::move(whole));
    for (std::size_t c : set) {
      componentmeasure& member = model.components[c];
      member.joined = model.joined.size();
      model.joined.back().components.push_back(member.name);
      --model.opencomponents;
    }
    model.volume += model.joined.back().volume;
  }
  // Wholes in the order of their first network, and their members' places with them.
  std::vector<std::size_t> order(model.joined.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return model.joined[a].networks.front() < model.joined[b].networks.front();
  });
  std::vector<std::size_t> place(order.size());
  std::vector<joinedmeasure> sorted;
  for (std::size_t k = 0; k < order.size(); ++k) {
    place[order[k]] = k + 1;
    sorted.push_back(std::move(model.joined[order[k]]));
  }
  model.joined = std::move(sorted);
  for (componentmeasure& c : model.components) {
    if (c.joined) c.joined = place[*c.joined - 1];
  }
}

}  // namespace wgstool
