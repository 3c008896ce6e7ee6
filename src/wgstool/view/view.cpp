// Writing the page: the template from page.html with the style, three.js and the page's script
// put in at its markers, and at the data marker one JSON element and one base64 element of
// float32 points per network, written as each network is read, then the findings.
#include "wgstool/view/view.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "io/outputsink.h"
#include "wgs/bounds.h"
#include "wgs/placement.h"
#include "wgs/reader.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/check/check.h"
#include "wgstool/common/commandline.h"
#include "wgstool/common/jsonwriter.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/palette.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/results/modelpressures.h"
#include "wgstool/results/runfault.h"
#include "wgstool/view/assets.h"
#include "wgstool/view/findings.h"
#include "wgstool/view/pagedata.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

// x' = m x + c, row after row: m[0..2] c[0], m[3..5] c[1], m[6..8] c[2].
using affine = std::array<double, 12>;

// The map of a copy of the network, in the network's own coordinates, as an affine map.
affine mapof(const wgs::placement& where, const wgs::image& copy) {
  const wgs::point3 origin = wgs::place(where, copy, {0, 0, 0});
  affine a{};
  for (int column = 0; column < 3; ++column) {
    wgs::point3 unit;
    unit[column] = 1;
    const wgs::point3 q = wgs::place(where, copy, unit);
    for (int row = 0; row < 3; ++row) a[4 * row + column] = double{q[row]} - origin[row];
  }
  for (int row = 0; row < 3; ++row) a[4 * row + 3] = origin[row];
  return a;
}

// The map that takes the placed network to its image: image after the inverse of the placement.
// False when the placement flattens the network, so that it has no inverse.
bool imagemap(const affine& placed, const affine& image, affine& result) {
  const auto m = [&](int r, int c) { return placed[4 * r + c]; };
  const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                     m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                     m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return false;
  std::array<double, 9> inverse;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Cofactor of (c, r) over the determinant.
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      inverse[3 * r + c] = (m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1)) / det;
    }
  }
  for (int r = 0; r < 3; ++r) {
    double shift = image[4 * r + 3];
    for (int c = 0; c < 3; ++c) {
      double v = 0;
      for (int k = 0; k < 3; ++k) v += image[4 * r + k] * inverse[3 * k + c];
      result[4 * r + c] = v;
      shift -= v * placed[4 * c + 3];
    }
    result[4 * r + 3] = shift;
  }
  return true;
}

void writenetwork(outputsink& out, const wgs::network& local, const wgs::network& placed) {
  jsonwriter meta;
  meta.beginobject();
  meta.key("number").number(local.number).key("name").string(local.name);
  meta.key("lines").number(local.lines()).key("points").number(local.perline());
  meta.key("colour").string(networkcolour(local.number - 1)).key("box");
  wgs::bounds box;
  box.addall(placed.xyz.data(), placed.lines() * placed.perline());
  if (box.empty()) {
    meta.null();
  } else {
    meta.beginarray();
    for (int a = 0; a < 6; ++a) meta.number(a < 3 ? box.low[a] : box.high[a - 3]);
    meta.endarray();
  }
  meta.key("images").beginarray();
  const wgs::placement where(local.head);
  const std::vector<wgs::image> copies = wgs::imagesof(local.head, true);
  const affine itself = mapof(where, copies.front());
  for (std::size_t i = 1; i < copies.size(); ++i) {
    affine m;
    if (!imagemap(itself, mapof(where, copies[i]), m)) continue;
    meta.beginobject().key("name").string(wgs::imagename(local.name, copies[i]));
    meta.key("matrix").beginarray();
    for (const double v : m) meta.number(static_cast<float>(v));
    meta.endarray().endobject();
  }
  meta.endarray().endobject();
  out.write("<script type=\"application/json\" class=\"gl-network\">");
  writejson(out, meta.text());
  out.write("</script>\n<script type=\"text/plain\" class=\"gl-points\">");
  writebase64(out, placed.xyz.data(), placed.xyz.size());
  out.write("</script>\n");
}

// Cp of every solution at the network's points, when the run has them.
void writepressures(outputsink& out, const wgs::network& net, const results::modelpressures& run) {
  const std::size_t k = net.number - 1;
  if (k >= run.cp.size() || run.cp[k].empty()) return;
  out.write("<script type=\"text/plain\" class=\"gl-cp\" data-network=\"" + std::to_string(net.number) + "\">");
  writebase64(out, run.cp[k].data(), run.cp[k].size());
  out.write("</script>\n");
}

// The run's solutions, for the picker and the legend.
void writesolutions(outputsink& out, const results::modelpressures& run) {
  jsonwriter j;
  j.beginobject().key("run").string(run.listing).key("solutions").beginarray();
  for (const results::solution& s : run.solutions) {
    j.beginobject().key("number").number(static_cast<std::size_t>(s.number));
    j.key("mach").number(static_cast<float>(s.mach)).key("alpha").number(static_cast<float>(s.alpha));
    j.key("beta").number(static_cast<float>(s.beta)).key("CL").number(static_cast<float>(s.cl));
    j.key("CD").number(static_cast<float>(s.cdi)).key("Cm").number(static_cast<float>(s.my));
    j.endobject();
  }
  j.endarray().endobject();
  out.write("<script type=\"application/json\" id=\"gl-results\">");
  writejson(out, j.text());
  out.write("</script>\n");
}

// Check's JSON report as it stands, and the collapsed panels to mark.
void writefindings(outputsink& out, const std::string& checkjson,
                   const std::vector<panelfinding>& panels) {
  out.write("<script type=\"application/json\" id=\"gl-check\">");
  writejson(out, checkjson);
  jsonwriter marks;
  marks.beginarray();
  for (const panelfinding& p : panels) {
    marks.beginarray().number(p.network).number(p.line).number(p.point).endarray();
  }
  marks.endarray();
  out.write("</script>\n<script type=\"application/json\" id=\"gl-panels\">");
  writejson(out, marks.text());
  out.write("</script>\n");
}

// The template up to the next marker, and which marker ends it ("" at the end).
struct piece {
  std::string_view text;
  std::string_view marker;
};

std::vector<piece> splittemplate(std::string_view page) {
  constexpr std::array<std::string_view, 5> markers{"@TITLE@", "@STYLE@", "@THREE@", "@DATA@",
                                                    "@SCRIPT@"};
  std::vector<piece> pieces;
  while (true) {
    std::size_t at = std::string_view::npos;
    std::string_view which;
    for (std::string_view m : markers) {
      const std::size_t found = page.find(m);
      if (found < at) at = found, which = m;
    }
    if (at == std::string_view::npos) break;
    pieces.push_back({page.substr(0, at), which});
    page.remove_prefix(at + which.size());
  }
  pieces.push_back({page, ""});
  return pieces;
}

// A page that wgstool wrote: the generator line of the template within its first lines.
bool ownpage(std::string_view head) {
  if (headline(head, 0) != "<!DOCTYPE html>") return false;
  for (std::size_t i = 1; i < 8; ++i) {
    if (headline(head, i) == "<meta name=\"generator\" content=\"wgstool view\">") return true;
  }
  return false;
}

}  // namespace

fileplan viewfiles(const std::vector<std::string>& files) {
  std::string extension = std::filesystem::path(files[1]).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != ".html" && extension != ".htm") {
    throw usageerror("wgstool view writes an HTML page, so its output must end in .html, not " +
                     files[1]);
  }
  return {.output = files[1], .own = ownpage, .rereadsinput = true};
}

int runview(const std::string& input, atomicoutput& file, const std::string& results) {
  if (assets::three().empty() || assets::orbitcontrols().empty()) {
    std::fprintf(stderr,
                 "wgstool view: this wgstool was built without three.js, which the page draws "
                 "with.\nInstall it (on Debian or Ubuntu: apt-get install libjs-three), then "
                 "configure and build wgstool again.\n");
    return exitfailure;
  }
  // The run's pressures, read whole before anything is written.
  results::modelpressures run;
  if (!results.empty()) {
    try {
      run = results::pressuresonmodel(results, input);
    } catch (const results::runfault& fault) {
      std::fprintf(stderr, "wgstool: %s\n", fault.what());
      return exitmalformed;
    }
  }
  // Check's own report, from check itself, before anything is written.
  gridloftutilities::memorysink report("check report");
  checkoptions asjson;
  asjson.json = true;
  const int checkstatus = runcheck(input, asjson, report);

  wgs::linesource source(input);
  wgs::reader reader(source);
  outputsink& out = file.sink();
  std::vector<panelfinding> collapsed;
  nonfinitelog log(input, "they are in the page as they are and not drawn");
  for (const piece& p : splittemplate(assets::pagetemplate())) {
    out.write(p.text);
    if (p.marker == "@TITLE@") {
      out.write(xmlescaped(reader.title()));
    } else if (p.marker == "@STYLE@") {
      out.write(assets::pagestyle());
    } else if (p.marker == "@THREE@") {
      writescript(out, assets::three());
      out.write("\n</script>\n<script>\n");
      writescript(out, assets::orbitcontrols());
    } else if (p.marker == "@SCRIPT@") {
      writescript(out, assets::pagescript());
    } else if (p.marker == "@DATA@") {
      wgs::network net;
      wgs::network placed;
      while (reader.next(net)) {
        log.look(net);
        placed = net;
        wgs::applyplacement(placed);
        findcollapsedpanels(placed, collapsed);
        writenetwork(out, net, placed);
        if (!results.empty()) writepressures(out, net, run);
      }
      writefindings(out, report.text(), collapsed);
      if (!results.empty()) writesolutions(out, run);
    }
  }
  file.commit();
  const int found = log.status();
  return checkstatus == exitsuccess && found == exitsuccess ? exitsuccess : exitmalformed;
}

}  // namespace wgstool
