// Drawing: a first reading finds how far the model reaches in every view, which fixes the one
// scale of all four; the second draws every network's lines in both directions, and each view
// is painted from the back to the front.
#include "wgstool/draw/draw.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <vector>

#include "wgstool/common/commandline.h"
#include "wgstool/export/copies.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/mayreplace.h"
#include "wgstool/common/nonfinite.h"
#include "wgstool/common/palette.h"
#include "wgstool/common/pointtext.h"
#include "wgstool/draw/views.h"

namespace wgstool {

namespace {

using gridloftutilities::outputsink;

constexpr double panelwidth = 640;
constexpr double panelheight = 480;
constexpr double margin = 60;      // room for the marks and numbers of the axes
constexpr double titleheight = 24;
constexpr double legendrow = 18;
// A fine grid is drawn with at most this many of its lines each way and this many points along
// each: more cannot be told apart in a picture of this size.
constexpr std::size_t mostlines = 60;
constexpr std::size_t mostpoints = 400;

// Indexes 0 .. n-1 thinned to at most `most`, always with the first and the last.
std::vector<std::size_t> thinned(std::size_t n, std::size_t most) {
  std::vector<std::size_t> picked;
  if (n == 0) return picked;
  // The step is (n-1)/(most-1) rounded up, which leaves room for the last index within `most`. For
  // n = 100 and most = 60 it is 157/59 = 2: 0, 2, ... 98 are 50 indexes, and 99 makes 51. `most`
  // must be at least 2, or the division is by zero.
  const std::size_t step = n <= most ? 1 : (n - 1 + most - 2) / (most - 1);
  for (std::size_t i = 0; i < n; i += step) picked.push_back(i);
  if (picked.back() != n - 1) picked.push_back(n - 1);
  return picked;
}

// to_chars ignores the locale, so the decimal sign is a point, as SVG needs; a comma would split a
// coordinate in two.
std::string number(double v, int decimals) {
  char text[40];
  const auto r = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals);
  return std::string(text, r.ptr);
}

// Whole multiples of the step from low to high; counted, not summed, so that rounding neither
// loses the last mark nor writes zero as -0.
std::vector<double> marksbetween(double low, double high, double step) {
  std::vector<double> marks;
  // The small tolerance keeps a mark that lies on the limit: 0.3/0.1 comes out just below 3 and
  // would lose its last mark. From -0.5 to 1.2 with step 0.5, k runs from -1 to 2 and gives -0.5,
  // 0, 0.5 and 1.
  const double first = std::ceil(low / step - 1e-6);
  const double last = std::floor(high / step + 1e-6);
  // The cap of 100 also ends the loop when k is so large that adding 1 no longer changes it.
  for (double k = first; k <= last && marks.size() < 100; ++k) marks.push_back(k == 0 ? 0.0 : k * step);
  return marks;
}

// Where a view's point lands on the page.
struct frame {
  // Pixels per model unit. The constructor gives the four frames the same value, so lengths
  // compare between views.
  double scale = 1;
  double hmid = 0;
  double vmid = 0;
  double x0 = 0;  // page position of hmid, vmid
  double y0 = 0;
  double x(double h) const { return x0 + scale * (h - hmid); }
  // The page's y grows downwards and the view's vertical upwards, hence the minus.
  double y(double v) const { return y0 - scale * (v - vmid); }
};

struct legendentry {
  std::size_t number;
  std::string name;
};

// Builds the page in a fixed order: the constructor needs the final extents and legend, begin()
// writes the head and the panels, network() collects lines without writing, and end() writes them
// with the legend and closes the document. Calling them out of order gives broken SVG.
class drawing {
 public:
  drawing(const std::array<extent, 4>& extents, std::vector<legendentry> legend)
      : views_(standardviews()), extents_(extents), legend_(std::move(legend)) {
    // The tightest panel decides. A view 10 wide and 2 high allows (640 - 120)/10 = 52 across and
    // (480 - 24 - 120)/2 = 168 upwards, so 52 is taken.
    double scale = std::numeric_limits<double>::infinity();
    largest_ = 0;
    for (const extent& e : extents_) {
      if (e.empty()) continue;
      const double width = static_cast<double>(e.hhigh) - e.hlow;
      const double height = static_cast<double>(e.vhigh) - e.vlow;
      largest_ = std::max({largest_, width, height});
      // A flat model has no width or height in some view; that direction sets no limit, and
      // dividing by it is avoided.
      if (width > 0) scale = std::min(scale, (panelwidth - 2 * margin) / width);
      if (height > 0) scale = std::min(scale, (panelheight - titleheight - 2 * margin) / height);
    }
    // Still infinite when every view is empty or a single point; then any finite scale will do.
    if (!std::isfinite(scale)) scale = 1;
    for (std::size_t i = 0; i < 4; ++i) {
      const extent& e = extents_[i];
      frame& f = frames_[i];
      f.scale = scale;
      f.hmid = e.empty() ? 0 : (static_cast<double>(e.hlow) + e.hhigh) / 2;
      f.vmid = e.empty() ? 0 : (static_cast<double>(e.vlow) + e.vhigh) / 2;
      // The middle of the panel, with the title strip left out of the height: column 1 gives x0 =
      // 640 + 320 = 960, and row 0 gives y0 = 24 + 228 = 252.
      f.x0 = views_[i].column * panelwidth + panelwidth / 2;
      f.y0 = views_[i].row * panelheight + titleheight + (panelheight - titleheight) / 2;
    }
    std::size_t longest = 0;
    for (const legendentry& l : legend_) longest = std::max(longest, l.name.size() + 6);
    // An estimate of 7.5 pixels a character plus 40 for the colour box and the gaps, as the real
    // text width is not known here. The 6 added to each name is for its number and the space: a
    // name of 20 bytes gives 40 + 7.5 * 26 = 235.
    legendwidth_ = std::max(180.0, 40 + 7.5 * static_cast<double>(longest));
    // The two rows of panels take 960 pixels; from 51 networks on (50 + 18 * 51 = 968) the legend
    // is taller and sets the height.
    height_ = std::max(2 * panelheight, 50 + legendrow * static_cast<double>(legend_.size()));
  }

  void begin(outputsink& out, const std::string& title) const {
    const std::string width = number(2 * panelwidth + legendwidth_, 0);
    const std::string height = number(height_, 0);
    // ownsvg() recognises an earlier picture by these first four lines, so a change to their text
    // or line breaks must be made there too.
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
              height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n"
              "<title>" + xmlescaped(title) + "</title>\n"
              "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
              "<g font-family=\"sans-serif\" font-size=\"12\" fill=\"#000000\">\n");
    for (std::size_t i = 0; i < 4; ++i) {
      const view& v = views_[i];
      const double left = v.column * panelwidth;
      const double top = v.row * panelheight;
      // The half pixel puts the one-pixel stroke on a pixel row instead of across two, which would
      // blur it.
      out.write("<rect x=\"" + number(left + 0.5, 1) + "\" y=\"" + number(top + 0.5, 1) +
                "\" width=\"" + number(panelwidth - 1, 0) + "\" height=\"" +
                number(panelheight - 1, 0) + "\" fill=\"none\" stroke=\"#b0b0b0\"/>\n");
      out.write("<text x=\"" + number(left + 10, 0) + "\" y=\"" + number(top + 17, 0) +
                "\" font-size=\"14\">" + v.title + "</text>\n");
      // A negative haxis marks a view whose horizontal direction is no single model axis; axes()
      // uses haxis as an index into the axis names, so such a view must not reach it.
      if (v.haxis >= 0) {
        axes(out, i);
      } else {
        scalebar(out, i);
      }
    }
    out.write("</g>\n");
  }

  // One network copy's lines in every view, kept until end() paints each view from the back.
  void network(const block& b, const wgs::network& grid, std::size_t colour) {
    // Each direction is thinned twice: how many curves are drawn, and how many points each curve
    // has. A grid of 200 lines by 1000 points draws 51 lines of 334 points each.
    const std::vector<std::size_t> lines = thinned(b.lines, mostlines);
    const std::vector<std::size_t> points = thinned(b.perline, mostpoints);
    const std::vector<std::size_t> columns = thinned(b.perline, mostlines);
    const std::vector<std::size_t> alongcolumns = thinned(b.lines, mostpoints);
    const std::string group = "<g stroke=\"" + networkcolour(colour) +
                              "\" fill=\"none\" stroke-width=\"1\" stroke-linejoin=\"round\">\n";
    for (std::size_t i = 0; i < 4; ++i) {
      layer& drawn = layers_[i].emplace_back();
      drawn.depth = meandepth(i, grid, lines, points);
      drawn.svg = group;
      for (std::size_t l : lines) {
        polyline(drawn.svg, i, points, [&](std::size_t p) { return grid.at(l, p); });
      }
      for (std::size_t p : columns) {
        polyline(drawn.svg, i, alongcolumns, [&](std::size_t l) { return grid.at(l, p); });
      }
      drawn.svg += "</g>\n";
    }
  }

  void end(outputsink& out) {
    // Far networks first, so that a near one (an upper surface seen from above) stays in sight.
    for (auto& view : layers_) {
      // A stable sort keeps networks of equal depth in the order in which they were added, so the
      // same input gives the same picture.
      std::stable_sort(view.begin(), view.end(),
                       [](const layer& a, const layer& b) { return a.depth < b.depth; });
      for (const layer& drawn : view) out.write(drawn.svg);
      view.clear();
    }
    const double left = 2 * panelwidth + 16;
    out.write("<g id=\"legend\" font-family=\"sans-serif\" font-size=\"12\">\n<text x=\"" +
              number(left, 0) + "\" y=\"24\" font-size=\"14\">networks</text>\n");
    for (std::size_t i = 0; i < legend_.size(); ++i) {
      const double y = 40 + legendrow * static_cast<double>(i);
      // The colour is taken from the position in the legend, so it matches the drawn lines only
      // while rundraw() raises its colour index at the same places where it adds a legend entry.
      out.write("<rect x=\"" + number(left, 0) + "\" y=\"" + number(y, 0) +
                "\" width=\"14\" height=\"12\" fill=\"" + networkcolour(i) + "\"/>\n<text x=\"" +
                number(left + 20, 0) + "\" y=\"" + number(y + 11, 0) + "\">" +
                std::to_string(legend_[i].number) + " " + xmlescaped(legend_[i].name) +
                "</text>\n");
    }
    out.write("</g>\n</svg>\n");
  }

 private:
  // One copy of a network in one view. The svg is a complete group with its own colour, so layers
  // can be written in any order.
  struct layer {
    double depth = 0;  // towards the viewer
    std::string svg;
  };

  double meandepth(std::size_t viewindex, const wgs::network& grid,
                   const std::vector<std::size_t>& lines, const std::vector<std::size_t>& points) const {
    const view& v = views_[viewindex];
    // The cross product of right and up points out of the page: with x to the right and y up it is
    // z, so a larger z is nearer to the viewer.
    const wgs::point3 towards = wgs::cross(v.right, v.up);
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t l : lines) {
      for (std::size_t p : points) {
        const wgs::point3 q = grid.at(l, p);
        // One NaN would make the whole mean NaN, and the sort in end() needs depths that compare
        // consistently.
        if (!wgs::isfinite(q)) continue;
        sum += wgs::dot(towards, q);
        ++count;
      }
    }
    return count == 0 ? 0 : sum / static_cast<double>(count);
  }

  template <class pointat>
  void polyline(std::string& svg, std::size_t viewindex, const std::vector<std::size_t>& along,
                const pointat& at) const {
    if (along.size() < 2) return;
    const view& v = views_[viewindex];
    const frame& f = frames_[viewindex];
    svg += "<polyline points=\"";
    bool first = true;
    for (std::size_t k : along) {
      const wgs::point3 p = at(k);
      // A point that is not finite is dropped, and the line runs straight from the point before it
      // to the one after.
      if (!wgs::isfinite(p)) continue;
      if (!first) svg += ' ';
      first = false;
      svg += number(f.x(v.horizontal(p)), 1);
      svg += ',';
      svg += number(f.y(v.vertical(p)), 1);
    }
    svg += "\"/>\n";
  }

  // Marks along the bottom and the left of the model's extent, numbered in model units.
  void axes(outputsink& out, std::size_t i) const {
    const view& v = views_[i];
    const extent& e = extents_[i];
    const frame& f = frames_[i];
    if (e.empty()) return;
    // The step comes from the largest extent of all views, not from this one, so that every panel
    // has the same spacing of marks.
    const double step = tickstep(largest_, 6);
    // As many decimals as the step's first digit needs: 0.05 has the logarithm -1.3, rounded down
    // to -2, so 2; a step of 20 gives 0. The 1e-9 keeps a power of ten such as 0.001 from falling
    // to the next digit through rounding.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    const char* names[] = {"x", "y", "z"};
    const double bottom = f.y(e.vlow) + 12;
    const double leftside = f.x(e.hlow) - 12;
    // Horizontal axis: the screen value h is hsign times the model coordinate.
    const double clow = std::min(v.hsign * e.hlow, v.hsign * e.hhigh);
    // With hsign -1 the axis runs to the left and the ends change places: h from -3 to 1 is the
    // coordinate from -1 to 3. The marks are counted in model coordinates and turned back into h
    // for their position.
    const double chigh = std::max(v.hsign * e.hlow, v.hsign * e.hhigh);
    std::string marks;
    out.write("<g stroke=\"#404040\" fill=\"none\">\n");
    out.write(segment(f.x(e.hlow), bottom, f.x(e.hhigh), bottom));
    out.write(segment(leftside, f.y(e.vlow), leftside, f.y(e.vhigh)));
    for (const double c : marksbetween(clow, chigh, step)) {
      const double x = f.x(v.hsign * c);
      out.write(segment(x, bottom, x, bottom + 5));
      marks += label(x, bottom + 18, "middle", number(c, decimals));
    }
    for (const double c : marksbetween(e.vlow, e.vhigh, step)) {
      const double y = f.y(c);
      out.write(segment(leftside - 5, y, leftside, y));
      marks += label(leftside - 8, y + 4, "end", number(c, decimals));
    }
    // The labels are held back until the group is closed, because inside it they would inherit its
    // stroke and its missing fill.
    out.write("</g>\n" + marks);
    out.write(label(std::max(f.x(e.hhigh), f.x(e.hlow)) + 14, bottom + 4, "start", names[v.haxis]));
    out.write(label(leftside, f.y(e.vhigh) - 10, "middle", names[v.vaxis]));
  }

  // The isometric view has no true lengths along its screen axes: a bar of one mark's length
  // and the directions of the model axes stand in for them.
  void scalebar(outputsink& out, std::size_t i) const {
    const view& v = views_[i];
    const frame& f = frames_[i];
    const double step = tickstep(largest_, 6);
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    const double left = v.column * panelwidth + 20;
    const double base = (v.row + 1) * panelheight - 20;
    out.write("<g stroke=\"#404040\" fill=\"none\">\n" +
              segment(left, base, left + f.scale * step, base) +
              segment(left, base - 4, left, base + 4) +
              segment(left + f.scale * step, base - 4, left + f.scale * step, base + 4));
    const double ox = v.column * panelwidth + panelwidth - 60;
    const double oy = base - 20;
    const char* names[] = {"x", "y", "z"};
    std::string text;
    for (int a = 0; a < 3; ++a) {
      wgs::point3 unit;
      unit[a] = 1;
      // Each axis is drawn as its projection, 30 pixels for a full unit, so a foreshortened axis
      // comes out shorter. The factor 1.3 below sets its letter just past the tip.
      const double dx = 30 * v.horizontal(unit);
      const double dy = -30 * v.vertical(unit);
      out.write(segment(ox, oy, ox + dx, oy + dy));
      text += label(ox + 1.3 * dx, oy + 1.3 * dy + 4, "middle", names[a]);
    }
    out.write("</g>\n" + text +
              label(left + f.scale * step + 8, base + 4, "start", number(step, decimals)));
  }

  static std::string segment(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + number(x1, 1) + "\" y1=\"" + number(y1, 1) + "\" x2=\"" + number(x2, 1) +
           "\" y2=\"" + number(y2, 1) + "\"/>\n";
  }
  // The text goes in unescaped, so it must hold no markup characters; the callers pass numbers and
  // axis names.
  static std::string label(double x, double y, const char* anchor, const std::string& text) {
    return "<text x=\"" + number(x, 1) + "\" y=\"" + number(y, 1) + "\" text-anchor=\"" + anchor +
           "\">" + text + "</text>\n";
  }

  std::array<view, 4> views_;
  std::array<extent, 4> extents_;
  std::array<frame, 4> frames_;
  // Holds the SVG text of all networks until end(), so memory grows with the number of copies,
  // though thinning bounds what each one adds.
  std::array<std::vector<layer>, 4> layers_;
  std::vector<legendentry> legend_;
  double largest_ = 0;
  double legendwidth_ = 0;
  double height_ = 0;
};

// The lines that every picture begins with, whatever its size and title.
bool ownsvg(std::string_view head) {
  // `headline` is asked for the lines by index from 0; the title varies, so only the beginning of
  // its line is compared, and likewise for the size in the line before.
  return headline(head, 0) == "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" &&
         headline(head, 1).starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") &&
         headline(head, 2).starts_with("<title>") &&
         headline(head, 3) == "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>";
}

}  // namespace

fileplan drawfiles(const std::vector<std::string>& files) {
  std::string extension = std::filesystem::path(files[1]).extension().string();
  // Lower-cased so that .SVG is accepted too. The cast to unsigned char is needed because
  // tolower() is undefined for negative values.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension != ".svg") {
    throw usageerror("wgstool draw writes SVG only, so its output must end in .svg, not " +
                     files[1]);
  }
  // rundraw() opens the input more than once, so checkfiles() must refuse a pipe before the work
  // begins.
  return {.output = files[1], .own = ownsvg, .rereadsinput = true};
}

int rundraw(const std::string& input, atomicoutput& file, bool mirror) {
  const std::array<view, 4> views = standardviews();
  std::array<extent, 4> extents;
  std::vector<legendentry> legend;
  // The first reading: the title and the extent of every view (after the plan of the images,
  // with --mirror).
  const mirrorplan plan = planimages(input, mirror);
  wgs::linesource source(input);
  wgs::reader reader(source);
  const std::string title = reader.title();
  eachcopy(reader, plan, [&](const block& b, const wgs::network& grid) {
    // Copies of one network that follow each other share its number and get a single entry.
    if (legend.empty() || legend.back().number != b.number) legend.push_back({b.number, b.name});
    for (std::size_t l = 0; l < b.lines; ++l) {
      for (std::size_t p = 0; p < b.perline; ++p) {
        const wgs::point3 q = grid.at(l, p);
        // Takes in every point, not the thinned ones, and the same plan of images as the drawing
        // pass, so that nothing drawn later falls outside the extent.
        for (std::size_t i = 0; i < 4; ++i) extents[i].add(views[i].horizontal(q), views[i].vertical(q));
      }
    }
  });

  drawing picture(extents, legend);
  picture.begin(file.sink(), title);
  std::size_t colour = 0;
  std::size_t last = 0;
  // Given to the second pass only, so that values met in both readings are not reported twice.
  nonfinitelog log(input, "they are left out of the picture");
  eachcopy(input, plan, [&](const block& b, const wgs::network& grid) {
    // Follows the rule of the legend above: numbers 1, 1, 2 give colours 0, 0, 1. The 0 in `last`
    // stands for no network yet.
    if (last != 0 && b.number != last) ++colour;
    last = b.number;
    picture.network(b, grid, colour);
  }, &log);
  picture.end(file.sink());
  // Comes after the closing lines are written; if anything throws before it, the frame abandons
  // the temporary and the final name is untouched.
  file.commit();
  return log.status();
}

}  // namespace wgstool
