// The checks at each WING and BODY.
#include "wgstool/lint/lintcomponents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "geometry/fillarray.h"
#include "geometry/freeformat.h"
#include "geometry/outputsize.h"
#include "wgs/gridloftnames.h"
#include "wgstool/lint/bodyend.h"
#include "wgstool/lint/capclosure.h"
#include "wgstool/lint/crankgap.h"
#include "wgstool/join/join.h"
#include "wgstool/lint/rootstandoff.h"

namespace wgstool {

using gridloftutilities::geometryparameters;
using gp = geometryparameters;

// Gives the size that worthbuilding() compares with largestbuilt, without making a grid. A thick
// wing off the centre plane with ROWS 10 and COLS 20 counts 2 * 11 * 21 = 462 points; a body with
// NFS 20 and NTHETA 36 counts 20 * 37 = 740, since a ring has one point more than NTHETA. Counts
// that build nothing give 0.
std::int64_t pointsof(int keyword, const geometryparameters& p) {
  // A wing's upper surface is left out when it is thin or central, as the generator leaves it.
  if (keyword == 2) {
    if (p.rows < 1 || p.cols < 1) return 0;
    // One surface is counted when both thickness ratios are zero, or when root and tip both lie at
    // y 0. One ratio of zero is not enough: a panel that tapers from TCROOT 0.12 to TCTIP 0 still
    // has two surfaces.
    const bool onesurface =
        (p.tcroot == 0.0f && p.tctip == 0.0f) || (p.rooty == 0.0f && p.tipy == 0.0f);
    // The counts are widened to 64 bits before the 1 is added and the product taken, since a
    // mistyped count soon passes 32 bits: ROWS 100000 with COLS 100000 makes about 2e10 points for
    // a thick panel.
    return (onesurface ? 1 : 2) * (std::int64_t{p.rows} + 1) * (std::int64_t{p.cols} + 1);
  }
  if (p.nfs < 0 || p.ntheta < 0) return 0;
  return std::int64_t{p.nfs} * (std::int64_t{p.ntheta} + 1);
}

namespace {

// The suffixes of the networks gridloft writes that lint names or counts, from the one table.
constexpr std::string_view rootcapsuffix = wgs::suffixtext(wgs::namepart::rootcap);
constexpr std::string_view tipcapsuffix = wgs::suffixtext(wgs::namepart::tipcap);
constexpr std::string_view lowersuffix = wgs::suffixtext(wgs::namepart::lower);
constexpr std::string_view basesuffix = wgs::suffixtext(wgs::namepart::base);

gridloftutilities::outputbytes outputof(int keyword, const geometryparameters& p) {
  return keyword == 2 ? gridloftutilities::wingoutput(p) : gridloftutilities::bodyoutput(p);
}

}  // namespace

// Both limits are inclusive, so exactly 1,000,000 points are still built. The linter's build() and
// large() share this one test, which keeps the decision not to build and the warning about it in
// step; a limit changed in only one of them would part the two.
bool worthbuilding(int keyword, const geometryparameters& p) {
  return pointsof(keyword, p) <= largestbuilt && outputof(keyword, p).dbg <= largestlisting;
}

// Holds what must outlive a single WING or BODY line: the previous panel for the crank checks, the
// names used so far, and the panels and bodies that finish() compares. The log and the script
// lines are held by reference, so their owner must keep them alive and declare them before this
// object, as linter does.
struct componentchecks::state {
  state(lintlog& log, const scriptlines& lines) : log_(log), lines_(lines) {}

  // Says nothing for a component that worthbuilding() accepts. Past that return at least one of
  // the two limits is exceeded, so the text built below cannot stay empty.
  void large(std::size_t line, int keyword, const geometryparameters& p) {
    if (worthbuilding(keyword, p)) return;
    const std::int64_t points = pointsof(keyword, p);
    const gridloftutilities::outputbytes bytes = outputof(keyword, p);
    const auto megabytes = [](std::uint64_t b) {
      return shown(static_cast<double>(b) / 1e6, "%.0f") + " MB";
    };
    // Each limit adds its own half of the sentence. With both exceeded the second half is joined
    // by ", and "; with the listing alone too long it opens the sentence itself.
    std::string text;
    if (points > largestbuilt) {
      text = "this component makes " + std::to_string(points) + " points, about " +
             megabytes(bytes.wgs) + " of gridloft.wgs";
    }
    if (bytes.dbg > largestlisting) {
      text += text.empty() ? "this component writes about " : ", and ";
      text += megabytes(bytes.dbg) + " of gridloft.dbg (four tables of NTHETA + 1 numbers)";
    }
    finding& f = log_.report(line, text);
    // Where the output meets the size of a disk, the disk decides.
    if (bytes.wgs + bytes.dbg > 1'000'000'000) {
      f.notes.push_back({line, "gridloft refuses the component, before it writes it, where its file "
                               "system has less free space than that"});
    }
  }

  // The checks run in a fixed order. A panel that gridloft does not create returns early, before
  // it is recorded, so it neither takes part in finish() nor replaces previous_: the next panel is
  // still compared with the last one really made.
  void wing(std::size_t line, const geometryparameters& p) {
    large(line, 2, p);
    if (p.rows < 1 || p.cols < 1) {
      const bool rows = p.rows < 1;
      // ROWS is looked at first, so with both counts below 1 only ROWS is named.
      count(line, p, rows ? &gp::rows : &gp::cols, rows ? "ROWS" : "COLS",
            "gridloft skips this panel without a message");
      return;
    }
    if (p.tipy == p.rooty && p.tipz == p.rootz) {
      log_.report(line, "root and tip are both at y " + shown(p.rooty) + ", z " + shown(p.rootz) +
                            ": the panel has no span and gridloft does not create it");
      return;
    }
    // Both vectors grow together and share an index, which finish() relies on. The parameters are
    // copied because later lines of the script go on changing them.
    panellines_.push_back(line);
    panelparameters_.push_back(p);
    // Either ratio being non-zero makes the panel thick. The section shape and the caps are judged
    // only for thick panels.
    const bool thick = !(p.tcroot == 0.0f && p.tctip == 0.0f);
    chord(line, p, &gp::rootle, &gp::rootte, "root", "ROOT", rootcapsuffix);
    chord(line, p, &gp::tiple, &gp::tipte, "tip", "TIP", tipcapsuffix);
    thickness(line, p.tcroot, &gp::tcroot, "TCROOT");
    thickness(line, p.tctip, &gp::tctip, "TCTIP");
    if (thick && (p.sect < 0 || p.sect > 5)) {
      finding& f =
          log_.report(line, "SECTION " + shown(p.sect) + " is no section shape: gridloft makes " +
                                (p.sect < 0 ? "sections without thickness, as SECTION 0 does"
                                            : "the parabolic arc of SECTION 1"));
      log_.notesetat(f, &gp::sect, "SECTION");
      // Must follow the note and come before any other report, because it judges the latest
      // finding by its text and its notes together. A wrong SECTION carried over three wings is
      // thus told once, while the same value set again on another line is told again.
      log_.forgetrepeat();
    }
    spacing(line, p.iroot, &gp::iroot, "IROOT");
    spacing(line, p.itip, &gp::itip, "ITIP");
    spacing(line, p.ispan, &gp::ispan, "ISPAN");
    // Runs before previous_ is replaced below; after that the panel would be compared with itself.
    if (previous_ && iscrank(previous_->p, p)) crank(line, p, thick);

    // LEFTTIP belongs to the root end and RIGHTTIP to the tip end. A flag alone makes no cap: the
    // panel must be thick and the chord at that end must run from a smaller to a larger x.
    const bool lefttip = p.lefttip && thick && p.rootle < p.rootte;
    const bool righttip = p.righttip && thick && p.tiple < p.tipte;
    if (lefttip) cap(line, p, false);
    if (righttip) cap(line, p, true);
    // The longest suffix of the networks it writes: a cap's, or a surface's.
    const std::string_view longest = lefttip || righttip ? rootcapsuffix : lowersuffix;
    component(line, p, longest.size(), true);
    // Stores the cap worked out above, not the RIGHTTIP flag, so that crank() complains of a cap
    // at the previous tip only where one was made.
    previous_ = panel{p, line, righttip};
  }

  // A closing network that will not close its end: on a steep span, or facing into the panel.
  void cap(std::size_t line, const geometryparameters& p, bool tip) {
    const std::string network(tip ? tipcapsuffix : rootcapsuffix);
    const std::string end = tip ? "tip" : "root";
    const std::string flag = tip ? "RIGHTTIP" : "LEFTTIP";
    // The note leads to the first line that set the flag, because the flag then stays on for later
    // wings and the panel's own line may be far from it.
    const auto advise = [&](finding& f) {
      f.notes.push_back({tip ? lines_.righttip : lines_.lefttip,
                         flag + " set here; it stays on for every later wing, so make this "
                                "panel before it and close this end otherwise"});
    };
    const double angle = spanangle(p);
    if (angle > steepspan) {
      finding& f = log_.report(
          line, "this panel's span stands at " + shown(angle, "%.2f") +
                    " degrees to the horizontal: its " + network + " is made by moving the " +
                    end + " section's points in z only, so it stands up to " +
                    shown(capmiss(p, tip), "%.3g") + " off the surfaces' " + end +
                    " edge and does not close it");
      advise(f);
    }
    // Independent of the angle test above, so a steep panel that also runs towards smaller y gets
    // both findings for the same cap.
    if (p.tipy < p.rooty) {
      finding& f = log_.report(
          line, "the tip lies at smaller y than the root (" + shown(p.tipy) + " against " +
                    shown(p.rooty) + "): its " + network +
                    " is made as for a panel that spans towards larger y, so it faces into the "
                    "panel");
      advise(f);
    }
  }

  void thickness(std::size_t line, float ratio, float gp::*member, std::string_view name) {
    // Exactly 0.5 passes. The usual slip is a percentage: TCROOT 12 is reported as a section 12
    // times as thick as its chord, where 0.12 was probably meant.
    if (ratio > 0.5f) {
      finding& f = log_.report(
          line,
          std::string(name) + " is " + shown(ratio) + ", a section " + shown(ratio) +
              " times as thick as its chord: the ratio is a fraction, as 0.12 for 12 per cent");
      log_.notesetat(f, member, name);
      log_.forgetrepeat();
    } else if (ratio < 0.0f) {
      finding& f =
          log_.report(line, std::string(name) + " is " + shown(ratio) +
                                ": a negative ratio puts the upper surface below the lower");
      log_.notesetat(f, member, name);
      log_.forgetrepeat();
    }
  }

  // Every code but these means uniform spacing: a mistyped one is uniform by accident.
  static constexpr std::int32_t spacingcodes[] = {
      gridloftutilities::uniform, gridloftutilities::fullcosine, gridloftutilities::halfcosine,
      gridloftutilities::halfsine};

  void spacing(std::size_t line, std::int32_t code, std::int32_t gp::*member,
               std::string_view name) {
    if (std::find(std::begin(spacingcodes), std::end(spacingcodes), code) !=
        std::end(spacingcodes)) {
      return;
    }
    finding& f = log_.report(line, std::string(name) + " " + shown(code) +
                                       " is no spacing code: gridloft spaces the points "
                                       "uniformly, as " +
                                       std::string(name) + " 0 does");
    log_.notesetat(f, member, name);
    log_.forgetrepeat();
  }

  // The four coordinates are compared exactly, since a script normally repeats the same numbers at
  // a crank. A root even slightly off the previous tip counts as a separate wing and gets no crank
  // checks.
  static bool iscrank(const geometryparameters& inner, const geometryparameters& outer) {
    return outer.rootle == inner.tiple && outer.rootte == inner.tipte &&
           outer.rooty == inner.tipy && outer.rootz == inner.tipz;
  }

  // Caps at the crank are reported first and do not stop the rest. After them at most one cause of
  // a gap is told, in the order ROWS, TCROOT, SECTION or IROOT, dihedral; each return keeps a
  // later cause from being blamed for an earlier one. The warnings name the previous panel's line,
  // so they differ from crank to crank and need no forgetrepeat().
  void crank(std::size_t line, const geometryparameters& p, bool thick) {
    const geometryparameters& inner = previous_->p;
    const std::string previousline = std::to_string(previous_->line);
    if (previous_->righttip) {
      finding& f =
          log_.report(line, "the previous panel's -TIP(R) (line " + previousline +
                                ") closes this crank: RIGHTTIP stays on for every later wing");
      f.notes.push_back({lines_.righttip,
                         "RIGHTTIP set here; give it just before the WING of the outermost panel"});
    }
    if (p.lefttip && thick && p.rootle < p.rootte) {
      finding& f =
          log_.report(line, "this panel's -TIP(L) closes the crank to the previous panel (line " +
                                previousline + "): LEFTTIP stays on for every later wing");
      f.notes.push_back({lines_.lefttip, "LEFTTIP set here"});
    }
    // Returns before the gap is measured, because edges with different numbers of points have no
    // matching pairs to measure between.
    if (p.rows != inner.rows) {
      finding& f =
          log_.report(line, "ROWS is " + shown(p.rows) + " here and " + shown(inner.rows) +
                                " on the previous panel (line " + previousline +
                                "): their points at the crank cannot meet point for point");
      log_.notesetat(f, &gp::rows, "ROWS");
      return;
    }
    const double gap = crankgap(inner, p);
    // Panels meant to meet can still differ by float rounding: a few units in the last place of
    // the crank's coordinates are no gap.
    const double scale = std::max({std::fabs(inner.tiple), std::fabs(inner.tipte),
                                   std::fabs(inner.tipy), std::fabs(inner.tipz)});
    // The tolerance grows with the coordinates: with a tip at y 20 and smaller x and z, gaps up to
    // 0.00002 are ignored. Written as a negated comparison, the test also returns for a gap that
    // is not a number.
    if (!(gap > 1e-6 * scale)) return;
    const std::string apart = shown(gap, "%.3g");
    if (p.tcroot != inner.tctip) {
      finding& f =
          log_.report(line, "TCROOT " + shown(p.tcroot) +
                                " differs from the previous panel's tip ratio TCTIP " +
                                shown(inner.tctip) + " (line " + previousline +
                                "): the surfaces step by up to " + apart + " at the crank");
      log_.notesetat(f, &gp::tcroot, "TCROOT");
      return;
    }
    // Reached only with equal thickness ratios at the crank, so the gap must come from another
    // source. The IROOT of this panel is set against the ITIP of the previous one, since those two
    // codes place the points along the shared edge.
    if (p.sect != inner.sect || p.iroot != inner.itip) {
      log_.report(line, "the panels' points at this crank stand up to " + apart +
                            " apart: the previous panel (line " + previousline + ") has SECTION " +
                            shown(inner.sect) + " and ITIP " + shown(inner.itip) +
                            ", this one SECTION " + shown(p.sect) + " and IROOT " + shown(p.iroot));
      return;
    }
    // Only the span directions differ: a property of gridloft's geometry, told as a note.
    finding& f = log_.report(
        line,
        "the dihedral changes from " + shown(dihedraldegrees(inner), "%.2f") + " to " +
            shown(dihedraldegrees(p), "%.2f") +
            " degrees at this crank: each panel offsets its thickness along its own normal, "
            "so the surfaces stand up to " +
            apart + " apart here",
        false);
    f.notes.push_back({line, "'wgstool weld' closes such gaps in gridloft.wgs"});
  }

  void body(std::size_t line, const geometryparameters& p) {
    large(line, 1, p);
    // A negative count means no body at all, so the remaining checks would describe something that
    // is not there. Zero counts go on, because gridloft still writes a network for them.
    if (p.nfs < 0 || p.ntheta < 0) {
      const bool nfs = p.nfs < 0;
      count(line, p, nfs ? &gp::nfs : &gp::ntheta, nfs ? "NFS" : "NTHETA",
            "gridloft does not create the body");
      return;
    }
    if (p.nfs == 0) {
      count(line, p, &gp::nfs, "NFS",
            "the body network has no station: gridloft writes a network of no lines, which "
            "wgstool cannot read and panel codes refuse");
    } else if (p.nfs == 1) {
      count(line, p, &gp::nfs, "NFS",
            "the body network has a single station, a network without panels, which panel "
            "codes refuse");
    }
    if (p.ntheta == 0) {
      count(line, p, &gp::ntheta, "NTHETA",
            "every ring has one point, a network without panels, which panel codes refuse");
    } else if (p.ntheta == 1) {
      count(line, p, &gp::ntheta, "NTHETA", "every ring has two points, a degenerate network");
    }
    negative(line, p.lbody, &gp::lbody, "LBODY", "length");
    negative(line, p.lnose, &gp::lnose, "LNOSE", "length");
    negative(line, p.ltail, &gp::ltail, "LTAIL", "length");
    negative(line, p.radius, &gp::radius, "RADIUS", "radius");
    negative(line, p.rnose, &gp::rnose, "RNOSE", "radius");
    negative(line, p.rbase, &gp::rbase, "RBASE", "radius");
    // The sum may equal LBODY, which leaves nose and tail just touching. LNOSE 4 and LTAIL 7 on
    // LBODY 10 add up to 11 and are reported.
    if (p.lnose + p.ltail > p.lbody) {
      log_.report(line, "LNOSE " + shown(p.lnose) + " and LTAIL " + shown(p.ltail) +
                            " together are longer than LBODY " + shown(p.lbody) +
                            ": nose and tail overlap and the body has no middle part");
      log_.forgetrepeat();
    }
    if (p.rnose > p.radius) {
      finding& f = log_.report(line, "RNOSE " + shown(p.rnose) + " is larger than RADIUS " +
                                         shown(p.radius) + ": the nose narrows towards the body");
      log_.notesetat(f, &gp::rnose, "RNOSE");
      log_.forgetrepeat();
    }
    if (p.rbase > p.radius) {
      finding& f = log_.report(line, "RBASE " + shown(p.rbase) + " is larger than RADIUS " +
                                         shown(p.radius) + ": the body widens towards its base");
      log_.notesetat(f, &gp::rbase, "RBASE");
      log_.forgetrepeat();
    }
    bodyend(line, p);
    // Kept for finish(), because a wing may come before the body that its root should meet. A body
    // refused above never gets here.
    bodies_.push_back(outlineof(p));
    // The body network carries the bare name, hence a suffix length of 0 unless a base network is
    // written too.
    component(line, p, p.makebase && p.nfs > 0 ? basesuffix.size() : 0, false);
  }

  // The last ring: past LBODY in float, and a base network closing a ring of no radius.
  void bodyend(std::size_t line, const geometryparameters& p) {
    const std::optional<lastring> last = lastringof(p);
    if (!last) return;
    // XNOSE + LBODY is rounded to a float, and taking XNOSE off again need not give LBODY back.
    // With XNOSE 100 and LBODY 0.3 the station is 100.300003 and the distance 0.300003052, just
    // past the end. Nine digits are shown because fewer could hide the excess.
    if (last->pastlength()) {
      finding& f = log_.report(
          line, "the last station, XNOSE + LBODY = " + shown(last->station) + ", lies " +
                    shown(static_cast<double>(last->distance), "%.9g") +
                    " from the nose in float, past LBODY " + shown(p.lbody) +
                    ": its ring takes RBASE " + shown(p.rbase) + " instead of the radius " +
                    shown(last->meant) + " at LBODY, so the body's end shrinks to " +
                    (last->radius == 0.0f ? "a point" : "RBASE"));
      f.notes.push_back({line, "RBASE equal to the radius at LBODY (RADIUS, with LTAIL 0) keeps "
                               "the base as it is meant"});
      log_.notesetat(f, &gp::xnose, "XNOSE");
      log_.forgetrepeat();
    }
    // Tests the radius that the ring really gets, so a base can collapse to a point through the
    // rounding above even where the radius meant at LBODY is not zero.
    if (p.makebase && last->radius == 0.0f) {
      finding& f = log_.report(line, "BASENET closes a last ring of radius 0: the base network "
                                     "is all one point, a network without panels, which panel "
                                     "codes refuse");
      log_.notesetat(f, &gp::rbase, "RBASE");
      log_.forgetrepeat();
    }
  }

  // What only the whole script shows: roots that reach no body, bodies made after them included.
  void finish() {
    for (std::size_t i = 0; i < panellines_.size(); ++i) {
      const std::size_t line = panellines_[i];
      const geometryparameters& p = panelparameters_[i];
      // Takes the whole list of panels as well as the bodies, which is why this waits for the end
      // of the script. An empty result means there is nothing to report for this root.
      const std::optional<rootgap> gap = rootstandoff(p, panelparameters_, bodies_);
      if (!gap) continue;
      std::string text = "the root of this panel (y " + shown(p.rooty) + ", z " + shown(p.rootz) +
                         ") ";
      if (gap->nearest == nullptr) {
        text += "lies beyond the length of every body";
      } else {
        text += "stands " + shown(gap->gap, "%.3g") + " off the surface of " +
                (gap->nearest->name.empty() ? std::string("the body")
                                            : quoted(gap->nearest->name)) +
                ", whose radius there is " + shown(gap->radius, "%.3g");
      }
      finding& f = log_.report(line, text + ": 'wgstool join' leaves it open");
      f.notes.push_back({line, "join meets a root with a body within " +
                                   shown(joinreach, "%.3g") +
                                   " times the body's radius of its surface"});
    }
  }

  // A section whose leading edge is not ahead of its trailing edge: no thickness and no cap.
  void chord(std::size_t line, const geometryparameters& p, float gp::*leading,
             float gp::*trailing, std::string_view section, std::string_view prefix,
             std::string_view cap) {
    // Equal edges are reported too: ROOTLE 5 with ROOTTE 5 is a chord of no length. Both values
    // get a note, since either may be the one mistyped.
    if (p.*leading < p.*trailing) return;
    const std::string le = std::string(prefix) + "LE";
    const std::string te = std::string(prefix) + "TE";
    finding& f = log_.report(line, "the " + std::string(section) + " leading edge " + le + " " +
                                       shown(p.*leading) + " is not ahead of the trailing edge " +
                                       te + " " + shown(p.*trailing) + ": the " +
                                       std::string(section) + " section has no thickness and no " +
                                       std::string(cap));
    log_.notesetat(f, leading, le);
    log_.notesetat(f, trailing, te);
    log_.forgetrepeat();
  }

  // A count that gridloft cannot build from as meant: "NAME is VALUE: CONSEQUENCE", with a note
  // at the line that set it.
  void count(std::size_t line, const geometryparameters& p, std::int32_t gp::*member,
             std::string_view name, const std::string& consequence) {
    // The member pointer serves twice: it reads the value from p, and it is the key by which the
    // log finds the line that last set that parameter.
    finding& f =
        log_.report(line, std::string(name) + " is " + shown(p.*member) + ": " + consequence);
    log_.notesetat(f, member, name);
    log_.forgetrepeat();
  }

  void negative(std::size_t line, float value, float gp::*member, std::string_view name,
                std::string_view what) {
    if (!(value < 0.0f)) return;
    finding& f = log_.report(
        line, std::string(name) + " is " + shown(value) + ", a negative " + std::string(what));
    log_.notesetat(f, member, name);
    log_.forgetrepeat();
  }

  // The name of a component that writes networks, the longest of its suffixes being this long.
  void component(std::size_t line, const geometryparameters& p, std::size_t suffix, bool wing) {
    const std::string name(gridloftutilities::trimmed(p.name));
    // Inserts only if the name is new, so a third component of the same name is also pointed to
    // the first one, not to the second. Unnamed components share the empty key and clash in the
    // same way.
    const auto [first, added] = names_.try_emplace(name, named{line, wing});
    if (!added) {
      // A wing's networks have suffixes, a body's has none, so only two of a kind clash.
      finding& f = log_.report(
          line,
          (name.empty() ? std::string("this component has no name, as the one of line ")
                        : "the name " + quoted(name) + " is also used by the component of line ") +
              std::to_string(first->second.line) +
              (first->second.wing == wing ? ": their networks have the same names"
                                          : ": the two cannot be told apart by name"));
      f.notes.push_back({first->second.line, "the earlier component"});
    }
    // The length and the apostrophe are judged once for each name, at its first use; a reused name
    // has already had its clash reported above.
    if (!warnednames_.insert(name).second) return;
    // The suffix counts towards the 80 characters: with a suffix of 7, a name of 73 just fits and
    // one of 74 makes 81.
    if (name.size() + suffix > 80) {
      finding& f = log_.report(line, "the name " + quoted(name) + " makes network names of " +
                                         std::to_string(name.size() + suffix) +
                                         " characters, longer than 80");
      if (lines_.name != 0) f.notes.push_back({lines_.name, "NAME set here"});
    }
    if (name.find('\'') != std::string::npos) {
      finding& f = log_.report(
          line, "the name " + quoted(name) +
                    " holds an apostrophe, which ends its network names early in gridloft.wgs");
      if (lines_.name != 0) f.notes.push_back({lines_.name, "NAME set here"});
    }
  }

  struct panel {
    geometryparameters p;
    std::size_t line;
    bool righttip;  // it wrote a -TIP(R)
  };
  struct named {
    std::size_t line;
    bool wing;
  };

  lintlog& log_;
  const scriptlines& lines_;
  std::vector<bodyoutline> bodies_;
  // The panels made, and their lines.
  std::vector<std::size_t> panellines_;
  std::vector<geometryparameters> panelparameters_;
  // Empty until the first panel is made. A BODY line does not clear it, so two panels with a body
  // between them in the script are still checked as a crank.
  std::optional<panel> previous_;  // the latest panel made
  std::map<std::string, named> names_;
  std::set<std::string> warnednames_;
};

componentchecks::componentchecks(lintlog& log, const scriptlines& lines)
    : state_(std::make_unique<state>(log, lines)) {}
// Defined here, where state is a complete type: the unique_ptr has to delete it, which the
// header's forward declaration does not allow.
componentchecks::~componentchecks() = default;

void componentchecks::wing(std::size_t line, const geometryparameters& p) { state_->wing(line, p); }
void componentchecks::body(std::size_t line, const geometryparameters& p) { state_->body(line, p); }
// To be called once, after the last line; a second call would report the same roots again.
void componentchecks::finish() { state_->finish(); }

}  // namespace wgstool
