// wgstool measure's report, as text for people or as JSON for programs.
#include <charconv>
#include <utility>
#include <cmath>
#include <optional>
#include <string>

#include "wgstool/common/commandline.h"
#include "wgstool/measure/measure.h"
#include "wgstool/common/findingwords.h"
#include "wgstool/common/jsonwriter.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/reportline.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// Six significant digits for people.
std::string shortnumber(double v) {
  // Takes the %g form with six digits: 1234567 comes out as 1.23457e+06 and 2.50 as 2.5. That is
  // far shorter than the 32 characters given, so the error code is not looked at. to_chars writes
  // no terminating zero, so the string is made from the two pointers. An infinity or NaN would
  // print as a word, which is why values that may not apply go through orelse or an isfinite test
  // first.
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
  return std::string(text, r.ptr);
}

// Every digit needed to read the same double back; null for what does not apply.
std::string jsonnumber(double v) {
  // JSON has no notation for infinity or NaN; to_chars would write inf or nan and the whole report
  // would no longer parse.
  if (!std::isfinite(v)) return "null";
  char text[32];
  // Without a precision to_chars gives the shortest text that reads back as the same double, so
  // 0.1 stays 0.1. Its longest result, about 24 characters, fits the buffer.
  const auto r = std::to_chars(text, text + sizeof text, v);
  return std::string(text, r.ptr);
}
// An absent value and one that is not finite both end as null, so a reader of the JSON cannot tell
// the two apart.
std::string jsonnumber(const std::optional<double>& v) { return v ? jsonnumber(*v) : "null"; }

// The one JSON escaping of wgstool's reports, which check's JSON uses too.
std::string jsonstring(const std::string& s) { return jsonquoted(s); }

// The separator also suits a JSON array, so the text report and the JSON share this; no numbers
// give an empty string, which between brackets is still a valid array.
std::string list(const std::vector<std::size_t>& numbers) {
  std::string t;
  for (std::size_t n : numbers) t += (t.empty() ? "" : ", ") + std::to_string(n);
  return t;
}

// The names go in bare, for the text report only; the JSON writer quotes and escapes each name
// itself.
std::string names(const std::vector<std::string>& all) {
  std::string t;
  for (const std::string& n : all) t += (t.empty() ? "" : ", ") + n;
  return t;
}

// "1-8, 11": runs of consecutive numbers as their ends.
std::string ranges(const std::vector<std::size_t>& numbers) {
  std::string t;
  // Each turn takes one run and goes on after its end. For 1, 2, 3, 5 the first turn stops with
  // last at index 2 and writes 1-3, the second writes 5 alone: "1-3, 5". The numbers must ascend
  // for runs to be found; a repeated number starts a new run.
  for (std::size_t k = 0; k < numbers.size();) {
    std::size_t last = k;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (!t.empty()) t += ", ";
    t += std::to_string(numbers[k]);
    if (last > k) {
      t += '-';
      t += std::to_string(numbers[last]);
    }
    k = last + 1;
  }
  return t;
}

std::string orelse(double v) { return std::isfinite(v) ? shortnumber(v) : "none"; }

// A component is one panel: its own numbers first, its planform after. A wing of several
// panels is measured in planform, but for a fin, which has none.
void textwing(outputsink& out, const wingmeasures& w, bool ofpanels) {
  // Only a wing of several panels with some area in planform takes the planform layout. A fin made
  // of panels has no such area and falls back to the layout of a single panel, in its own plane.
  const bool planform = ofpanels && w.planformarea > 0;
  // Built once because the chords appear exactly once in either layout: on the line for the
  // panel's own plane, or else on the planform line.
  const std::string chords =
      "root chord " + shortnumber(w.rootchord) + ", tip chord " + shortnumber(w.tipchord) +
      ", taper " + orelse(w.taper);
  if (!planform) {
    reportline(out, "  in its own plane: area " + shortnumber(w.panelarea) + ", span " +
                        shortnumber(w.panelspan) + " along its span direction, " + chords +
                        ", aspect ratio " + orelse(w.panelaspectratio));
  }
  // A panel's span in planform is what its area covers, its image's included; a fin has none.
  const std::string covered =
      std::isfinite(w.coveredspan) ? ", span " + shortnumber(w.coveredspan) +
                                         " that it covers, aspect ratio " +
                                         orelse(w.coveredaspectratio)
                                   : std::string();
  // In the planform layout this line carries span, chords and aspect ratio; otherwise those have
  // been printed above, and only the area and, where it is finite, the covered span follow.
  reportline(out, "  planform area " + shortnumber(w.planformarea) +
                      (planform ? ", span " + shortnumber(w.span) + ", " + chords + ", aspect ratio " +
                                      orelse(w.aspectratio)
                                : " (on z = 0, with its images)" + covered));
  // The leading edge's planform sweep decides for both planform angles: when it is not finite,
  // neither is printed.
  reportline(out, "  mean aerodynamic chord " + shortnumber(w.mac) + " at y " + shortnumber(w.macy) +
                      " (leading edge x " + shortnumber(w.macxle) + ", z " + shortnumber(w.macz) +
                      "), sweep in its plane " + shortnumber(w.lesweep) +
                      " deg at the leading edge, " + shortnumber(w.c4sweep) +
                      " deg at quarter chord; " +
                      (std::isfinite(w.lesweepplanform)
                           ? "in planform " + shortnumber(w.lesweepplanform) + " and " +
                                 shortnumber(w.c4sweepplanform) + " deg"
                           : std::string("none in planform")) +
                      "; dihedral " + shortnumber(w.dihedral) + " deg");
}

// Serves components and wings alike, with `what` as the first word of the line. A component
// without panels lists its network numbers, one with panels their names.
void textcomponent(outputsink& out, const componentmeasure& c, const std::string& what) {
  std::string head = what + " " + c.name + " (" + kindname(c.kind) + ", " +
                     (c.panels.empty() ? "networks " + list(c.networks) : "panels " + names(c.panels)) +
                     "): wetted area " + shortnumber(c.wettedarea);
  // The order of the tests matters: a volume of its own comes first, then the number of the joined
  // whole that measurejoined gave it, and only a component with neither is called not closed.
  if (c.volume) {
    head += ", volume " + shortnumber(*c.volume);
  } else if (c.joined) {
    head += ", volume in joined whole " + std::to_string(*c.joined) +
            " (closed only with the components it abuts)";
  } else {
    head += ", no volume: not closed";
  }
  reportline(out, head);
  // A member of a joined whole is open only where it abuts the whole's other components.
  if (!c.joined) {
    for (const std::string& e : c.openedges) reportline(out, "  open: " + e);
  }
  // A non-empty panel list is what tells textwing that the measures are those of several panels.
  if (c.wing) textwing(out, *c.wing, !c.panels.empty());
  if (c.body) {
    const bodymeasures& b = *c.body;
    reportline(out, "  length " + shortnumber(b.length) + ", largest section " +
                  shortnumber(b.maxsectionarea) + " at x " + shortnumber(b.maxsectionx) +
                  ", fineness ratio " +
                  (std::isfinite(b.fineness) ? shortnumber(b.fineness) : "none") +
                  (b.volume ? ", volume " + shortnumber(*b.volume) +
                                  " of its own (re-made by join; its junctions closed flat)"
                            : std::string()));
  }
}

// Goes from the parts to the total: networks, components, joined wholes, wings, findings, then the
// model's sums.
void text(outputsink& out, const modelmeasure& m) {
  reportline(out, m.file + ": " + quoted(m.title));
  for (const networkmeasure& n : m.networks) {
    std::string t = networklabel(n.number, n.name) + " (" + n.component +
                    "): wetted area " + shortnumber(n.wettedarea);
    if (n.copies > 1) t += ", " + std::to_string(n.copies) + " copies with its images";
    if (n.sheet) t += ", a thin sheet wetted on both sides";
    if (n.inside) t += ", inside: between its component and the image";
    reportline(out, t);
  }
  for (const componentmeasure& c : m.components) textcomponent(out, c, "component");
  // The number printed is the place in m.joined counted from 1, the same number that measurejoined
  // leaves in each member's `joined`, so a component's line can be matched to its whole here.
  for (std::size_t k = 0; k < m.joined.size(); ++k) {
    const joinedmeasure& j = m.joined[k];
    reportline(out, "joined whole " + std::to_string(k + 1) + ": " + names(j.components) +
                        " (networks " + ranges(j.networks) + "): wetted area " +
                        shortnumber(j.wettedarea) + ", volume " + shortnumber(j.volume));
  }
  for (const componentmeasure& w : m.wings) textcomponent(out, w, "wing");
  if (!m.findings.empty()) {
    reportline(out, "findings:");
    for (const std::string& f : m.findings) reportline(out, "  " + f);
  }
  // measurejoined keeps the unions apart, so no component is counted twice in this sum.
  std::size_t joined = 0;
  for (const joinedmeasure& j : m.joined) joined += j.components.size();
  // The volume already includes the joined wholes, and their members have been taken off
  // opencomponents. With five components, two of them joined and one open, the line ends its count
  // with "(1 of 5 components not closed)".
  reportline(out, "model: wetted area " + shortnumber(m.wettedarea) + ", volume " +
                shortnumber(m.volume) + " of the closed components" +
                (m.joined.empty() ? ""
                                  : " and " + counted(m.joined.size(), "joined whole", "joined wholes") +
                                        " of " + counted(joined, "component", "components")) +
                (m.opencomponents > 0
                     ? " (" + std::to_string(m.opencomponents) + " of " +
                           std::to_string(m.components.size()) + " components not closed)"
                     : "") +
                "; edge tolerance " + shortnumber(m.tolerance));
}

// Writes one object on one line. The measures at the end are present for every component, null
// where they do not apply; "panels" and "joined" appear only when there is something to put in
// them.
std::string jsoncomponent(const componentmeasure& c) {
  std::string t = "{\"name\": " + jsonstring(c.name) + ", \"kind\": " + jsonstring(kindname(c.kind)) +
                  ", \"networks\": [" + list(c.networks) + "]";
  if (!c.panels.empty()) {
    t += ", \"panels\": [";
    for (std::size_t i = 0; i < c.panels.size(); ++i) t += (i ? ", " : "") + jsonstring(c.panels[i]);
    t += "]";
  }
  t += ", \"wetted_area\": " + jsonnumber(c.wettedarea) + ", \"volume\": " + jsonnumber(c.volume);
  t += ", \"not_closed\": [";
  // Unlike the text report, this lists the open edges of a member of a joined whole too.
  for (std::size_t i = 0; i < c.openedges.size(); ++i) t += (i ? ", " : "") + jsonstring(c.openedges[i]);
  t += "]";
  // Counted from 1, so the whole is element joined - 1 of the report's "joined" array.
  if (c.joined) t += ", \"joined\": " + std::to_string(*c.joined);
  const auto field = [&](const char* name, std::optional<double> v) {
    // Begins with a comma, so it can only follow a member already written; the name and kind at
    // the start of the object see to that.
    t += std::string(", \"") + name + "\": " + jsonnumber(v);
  };
  // Takes a pointer to the member so that the test for a wing stands in one place: a body yields
  // nullopt here, and so null in the JSON.
  const auto wing = [&](double wingmeasures::*f) {
    return c.wing ? std::optional<double>((*c.wing).*f) : std::nullopt;
  };
  // A component is one panel: its span and aspect ratio in planform are those of what its
  // planform area covers (a wing's run tip to tip), its own in its plane panel_span and
  // panel_aspect_ratio.
  const auto ofwing = [&](double wingmeasures::*whole, double wingmeasures::*panel) {
    return wing(c.panels.empty() ? panel : whole);
  };
  const auto body = [&](double bodymeasures::*f) {
    return c.body ? std::optional<double>((*c.body).*f) : std::nullopt;
  };
  field("planform_area", wing(&wingmeasures::planformarea));
  field("span", ofwing(&wingmeasures::span, &wingmeasures::coveredspan));
  field("root_chord", wing(&wingmeasures::rootchord));
  field("tip_chord", wing(&wingmeasures::tipchord));
  field("mac", wing(&wingmeasures::mac));
  field("mac_y", wing(&wingmeasures::macy));
  field("mac_z", wing(&wingmeasures::macz));
  field("mac_x_le", wing(&wingmeasures::macxle));
  field("aspect_ratio", ofwing(&wingmeasures::aspectratio, &wingmeasures::coveredaspectratio));
  field("panel_area", wing(&wingmeasures::panelarea));
  field("panel_span", wing(&wingmeasures::panelspan));
  field("panel_aspect_ratio", wing(&wingmeasures::panelaspectratio));
  field("taper", wing(&wingmeasures::taper));
  field("le_sweep", wing(&wingmeasures::lesweep));
  field("c4_sweep", wing(&wingmeasures::c4sweep));
  field("le_sweep_planform", wing(&wingmeasures::lesweepplanform));
  field("c4_sweep_planform", wing(&wingmeasures::c4sweepplanform));
  field("dihedral", wing(&wingmeasures::dihedral));
  field("length", body(&bodymeasures::length));
  field("max_section_area", body(&bodymeasures::maxsectionarea));
  field("max_section_x", body(&bodymeasures::maxsectionx));
  field("fineness", body(&bodymeasures::fineness));
  // This member is itself optional, so it does not fit the `body` helper, which takes plain
  // doubles; it is null both without a body and for a body with no volume of its own.
  field("body_volume", c.body ? c.body->volume : std::nullopt);
  return t + "}";
}

// The whole report is one JSON object written over several lines. Each list ends with its own
// comma, which is right whether or not the optional "joined" and "reference" follow, because
// "findings" and "model" are always written after them.
void json(outputsink& out, const modelmeasure& m) {
  reportline(out, "{\"file\": " + jsonstring(m.file) + ", \"title\": " + jsonstring(m.title) +
                ", \"tolerance\": " + jsonnumber(m.tolerance) + ",");
  reportline(out, " \"networks\": [");
  for (std::size_t i = 0; i < m.networks.size(); ++i) {
    const networkmeasure& n = m.networks[i];
    // The comma is left off after the last element, since JSON allows none before a closing
    // bracket; the lists below do the same.
    reportline(out, "  {\"number\": " + std::to_string(n.number) + ", \"name\": " + jsonstring(n.name) +
                  ", \"component\": " + jsonstring(n.component) + ", \"wetted_area\": " +
                  jsonnumber(n.wettedarea) + ", \"copies\": " + std::to_string(n.copies) +
                  ", \"sheet\": " + (n.sheet ? "true" : "false") + ", \"inside\": " +
                  (n.inside ? "true" : "false") + "}" + (i + 1 < m.networks.size() ? "," : ""));
  }
  reportline(out, " ],");
  // Both lists hold the same type and are written alike; the pairs carry pointers so that the
  // vectors are not copied.
  for (const auto& [key, all] : {std::pair{"components", &m.components}, std::pair{"wings", &m.wings}}) {
    reportline(out, std::string(" \"") + key + "\": [");
    for (std::size_t i = 0; i < all->size(); ++i) {
      reportline(out, "  " + jsoncomponent((*all)[i]) + (i + 1 < all->size() ? "," : ""));
    }
    reportline(out, " ],");
  }
  // Only a model with joined wholes has the list, so that every other report stays as it was.
  if (!m.joined.empty()) {
    reportline(out, " \"joined\": [");
    for (std::size_t k = 0; k < m.joined.size(); ++k) {
      const joinedmeasure& j = m.joined[k];
      std::string t = "  {\"components\": [";
      for (std::size_t i = 0; i < j.components.size(); ++i) {
        t += (i ? ", " : "") + jsonstring(j.components[i]);
      }
      // The network numbers are written out one by one, not as the runs of the text report, so
      // that they form an array of numbers.
      reportline(out, t + "], \"networks\": [" + list(j.networks) + "], \"wetted_area\": " +
                          jsonnumber(j.wettedarea) + ", \"volume\": " + jsonnumber(j.volume) +
                          "}" + (k + 1 < m.joined.size() ? "," : ""));
    }
    reportline(out, " ],");
  }
  if (m.reference) {
    // A reference must come with its wing measures, which are read here without a test.
    const wingmeasures& w = *m.reference->wing;
    reportline(out, " \"reference\": {\"wing\": " + jsonstring(m.reference->name) +
                        ", \"area_of\": " + jsonstring(referenceareaname(m.referenceof)) +
                        ", \"area\": " +
                  jsonnumber(w.planformarea) + ", \"chord\": " + jsonnumber(w.mac) +
                  ", \"span\": " + jsonnumber(w.span) + ", \"xref\": " + jsonnumber(w.xref) +
                  ", \"yref\": " + jsonnumber(w.yref) + ", \"zref\": " + jsonnumber(w.zref) + "},");
  }
  std::string findings = " \"findings\": [";
  for (std::size_t i = 0; i < m.findings.size(); ++i) findings += (i ? ", " : "") + jsonstring(m.findings[i]);
  reportline(out, findings + "],");
  // The last member: its second brace closes the object that the first line opened.
  reportline(out, " \"model\": {\"wetted_area\": " + jsonnumber(m.wettedarea) + ", \"volume\": " +
                jsonnumber(m.volume) + ", \"open_components\": " +
                std::to_string(m.opencomponents) + "}}");
}

}  // namespace

int runmeasure(const std::string& path, const measureoptions& options, outputsink& out) {
  const modelmeasure m = measuremodel(path, options);
  // JSON takes precedence over a reference, which is then a member of the full report. In text, a
  // reference replaces the report by its single line, and neither components nor findings are
  // printed.
  if (options.json) {
    json(out, m);
  } else if (m.reference) {
    reportline(out, referenceline(*m.reference));
  } else {
    text(out, m);
  }
  // Comes after the report, which is therefore written even when some values were not finite; the
  // result of this call is what the caller gets as status.
  return nonfinitestatus(path, m.nonfinite, "the panels they are corners of are left out of every sum");
}

}  // namespace wgstool
