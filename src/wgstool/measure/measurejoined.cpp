// The components that close only together. wgstool join cuts a wing's root to the junction curve
// and re-makes the body around it as several networks, each named as a component of its own: none
// of them closes alone, since each abuts the others, but together they close. Such components are
// measured as one joined whole: the smallest union of them, connected through abutting edges,
// whose every edge closes and abuts only edges of the union (check's judgement, as
// wgs::closedcomponent takes it). Names play no part, so any naming of the pieces is found alike.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "wgs/dvec.h"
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

// Half the sum of p x q along the network's boundary, taken the way its faces turn (down its
// first column, along its last line, back up its last column and along its first line): the
// vector area of its panels' triangles, which depends on the boundary alone.
wgs::dvec vectorarea(const wgs::networksurvey& s) {
  std::vector<wgs::point3> loop;
  const auto& e = s.edges;
  const auto& firstcolumn = e[wgs::edgeindex(wgs::side::firstcolumn)].points;
  const auto& lastline = e[wgs::edgeindex(wgs::side::lastline)].points;
  const auto& lastcolumn = e[wgs::edgeindex(wgs::side::lastcolumn)].points;
  const auto& firstline = e[wgs::edgeindex(wgs::side::firstline)].points;
  loop.insert(loop.end(), firstcolumn.begin(), firstcolumn.end());
  loop.insert(loop.end(), lastline.begin(), lastline.end());
  loop.insert(loop.end(), lastcolumn.rbegin(), lastcolumn.rend());
  loop.insert(loop.end(), firstline.rbegin(), firstline.rend());
  wgs::dvec a{0, 0, 0};
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const wgs::dvec c = wgs::crossed(wgs::todouble(loop[k]), wgs::todouble(loop[(k + 1) % loop.size()]));
    a = {a.x + c.x / 2, a.y + c.y / 2, a.z + c.z / 2};
  }
  return a;
}

// The volume of a re-made body that is the member `body` of the whole of `networks`, whose
// divergence sum is `wholesign` (below 0 for a whole facing out). The body's
// networks with their images enclose it but for a hole where each group of the other members,
// connected among themselves, meets it. Closing such a hole by the fan from a point O adds
// O . C / 3 to the divergence sum, C the vector area of the fan, which is that of the group's own
// surface (with the fan it is closed). O is the middle of the group's points that abut the body,
// on y = 0 for a group counted with its image there that reaches that plane (a central fin: the
// part of its mid-plane between the halves then adds nothing). None for networks placed by
// their headers or with a local image, whose edges are not where the sums are.
std::optional<double> remadevolume(const measuring& m, const modelmeasure& model,
                                   const std::vector<std::size_t>& networks,
                                   const std::string& body, double wholesign) {
  // -3 outside the whole, -2 the body, -1 not yet in a group, else the group's number.
  std::vector<int> group(m.networks.size(), -3);
  for (std::size_t i : networks) {
    const networkpass& k = m.networks[i];
    if (k.moved || k.head.localsymmetry != wgs::nosymmetry) return std::nullopt;
    group[i] = k.part.component == body ? -2 : -1;
  }
  // The divergence sums of measure take a panel's corners the other way round from the faces of
  // vectorarea, so an outward surface sums to less than 0: the body's volume, the way its faces
  // look, is less its sum.
  double volume = 0;
  for (std::size_t i : networks) {
    if (group[i] == -2) volume -= m.volumes[i];
  }
  int groups = 0;
  for (std::size_t start : networks) {
    if (group[start] != -1) continue;
    std::vector<std::size_t> members{start};
    group[start] = groups;
    for (std::size_t next = 0; next < members.size(); ++next) {
      for (const wgs::edgejudgement& e : m.edges.edges[members[next]]) {
        for (const wgs::edgeref& w : e.with) {
          if (group[w.network - 1] == -1) {
            group[w.network - 1] = groups;
            members.push_back(w.network - 1);
          }
        }
      }
    }
    ++groups;
    double o[3] = {0, 0, 0};
    double leasty = HUGE_VAL;
    std::size_t count = 0;
    bool mirroredy = false;
    for (std::size_t i : members) {
      mirroredy = mirroredy || m.mirroredy[i];
      for (std::size_t s = 0; s < wgs::edgecount; ++s) {
        const wgs::edgejudgement& e = m.edges.edges[i][s];
        const bool onbody = std::any_of(e.with.begin(), e.with.end(), [&](const wgs::edgeref& w) {
          return group[w.network - 1] == -2;
        });
        if (!onbody) continue;
        for (const wgs::point3& p : m.surveys[i].edges[s].points) {
          o[0] += p.x;
          o[1] += p.y;
          o[2] += p.z;
          leasty = std::min(leasty, std::fabs(double(p.y)));
          ++count;
        }
      }
    }
    if (count == 0) continue;  // it meets the body nowhere: no hole of its own
    const wgs::dvec at{o[0] / count, leasty <= m.edges.tolerance && mirroredy ? 0 : o[1] / count,
                       o[2] / count};
    for (std::size_t i : members) {
      volume += model.networks[i].copies * wgs::dotted(at, vectorarea(m.surveys[i])) / 3;
    }
  }
  return wholesign < 0 ? volume : -volume;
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
      if (member.body && member.body->remade) {
        member.body->volume = remadevolume(m, model, networks, member.name, volume);
      }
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
