/*
 * Draws line plots as one SVG page, the plots stacked one below the other. writeplots() writes the
 * page's opening and calls writeplot() for each plot with its vertical offset; writeplot() finds
 * the data's range, widens it to whole ticks and maps data to page units with px and py, which the
 * grid, the labels and the lines share. ownplots() recognises such a page by its first three
 * lines, through the same constants the writer uses.
 */
#include "wgstool/results/lineplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wgstool/common/mayreplace.h"
#include "wgstool/common/numbertext.h"
#include "wgstool/common/visibletext.h"

namespace wgstool::results {

namespace {

constexpr double width = 720, height = 360, left = 70, right = 170, top = 40, bottom = 50;
constexpr const char* colours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b"};
constexpr std::string_view prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::string_view svgstart = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
constexpr std::string_view titlestart = "<title>wgstool results: ";

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string label(double v) {
  char text[32];
  // Adding up steps can leave a tick such as 1e-17, or -0, where 0 is meant; both are printed as
  // 0.
  std::snprintf(text, sizeof text, "%g", std::fabs(v) < 1e-12 ? 0.0 : v);
  return text;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// A round step giving some 5 ticks over the range.
double tickstep(double range) {
  // The negated test also catches NaN. For a range of 7 the raw step is 1.4 and the power 1, so 2
  // is the first multiple large enough.
  if (!(range > 0)) return 1;
  const double raw = range / 5, power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

void writeplot(gridloftutilities::outputsink& out, const plot& p, double offset) {
  double xlow = INFINITY, xhigh = -INFINITY, ylow = INFINITY, yhigh = -INFINITY;
  for (const plotline& l : p.lines) {
    for (const auto& [x, y] : l.points) {
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      xlow = std::min(xlow, x), xhigh = std::max(xhigh, x), ylow = std::min(ylow, y), yhigh = std::max(yhigh, y);
    }
  }
  // Without a finite point the limits are still infinite and the wrong way round; a unit box takes
  // their place.
  if (!(xlow <= xhigh)) xlow = 0, xhigh = 1, ylow = 0, yhigh = 1;
  const double xs = tickstep(xhigh - xlow), ys = tickstep(yhigh - ylow);
  // Rounding outwards puts a tick at both ends: data from 0.3 to 7.1 has a step of 2 and an axis
  // from 0 to 8.
  xlow = std::floor(xlow / xs) * xs, xhigh = std::ceil(xhigh / xs) * xs;
  ylow = std::floor(ylow / ys) * ys, yhigh = std::ceil(yhigh / ys) * ys;
  // Equal values on a tick, say all 3, leave no range; one more step, here to 4, keeps px and py
  // from dividing by zero.
  if (xhigh <= xlow) xhigh = xlow + xs;
  if (yhigh <= ylow) yhigh = ylow + ys;
  const double w = width - left - right, h = height - top - bottom;
  const auto px = [&](double x) { return left + (x - xlow) / (xhigh - xlow) * w; };
  // SVG's y grows downwards, hence 1 - f for the usual axis; f alone puts the low values at the
  // top.
  const auto py = [&](double y) {
    const double f = (y - ylow) / (yhigh - ylow);
    return offset + top + (p.yupsidedown ? f : 1 - f) * h;
  };
  out.write("<g>\n<text x=\"" + number(left) + "\" y=\"" + number(offset + 24) + "\" font-size=\"15\">" +
            escaped(p.title) + "</text>\n");
  out.write("<rect x=\"" + number(left) + "\" y=\"" + number(offset + top) + "\" width=\"" + number(w) +
            "\" height=\"" + number(h) + "\" fill=\"none\" stroke=\"#444\"/>\n");
  // The half step lets the last tick through when the sums have drifted slightly above xhigh.
  for (double x = xlow; x <= xhigh + xs / 2; x += xs) {
    out.write("<line x1=\"" + number(px(x)) + "\" y1=\"" + number(offset + top) + "\" x2=\"" + number(px(x)) +
              "\" y2=\"" + number(offset + top + h) + "\" stroke=\"#ddd\"/>\n<text x=\"" + number(px(x)) + "\" y=\"" +
              number(offset + top + h + 16) + "\" font-size=\"11\" text-anchor=\"middle\">" + label(x) + "</text>\n");
  }
  for (double y = ylow; y <= yhigh + ys / 2; y += ys) {
    out.write("<line x1=\"" + number(left) + "\" y1=\"" + number(py(y)) + "\" x2=\"" + number(left + w) + "\" y2=\"" +
              number(py(y)) + "\" stroke=\"#ddd\"/>\n<text x=\"" + number(left - 6) + "\" y=\"" + number(py(y) + 4) +
              "\" font-size=\"11\" text-anchor=\"end\">" + label(y) + "</text>\n");
  }
  out.write("<text x=\"" + number(left + w / 2) + "\" y=\"" + number(offset + height - 12) +
            "\" font-size=\"12\" text-anchor=\"middle\">" + escaped(p.xlabel) + "</text>\n");
  out.write("<text x=\"16\" y=\"" + number(offset + top + h / 2) + "\" font-size=\"12\" text-anchor=\"middle\" transform=\"rotate(-90 16 " +
            number(offset + top + h / 2) + ")\">" + escaped(p.ylabel) + "</text>\n");
  for (std::size_t k = 0; k < p.lines.size(); ++k) {
    const plotline& l = p.lines[k];
    const char* colour = colours[k % std::size(colours)];
    std::string path;
    for (const auto& [x, y] : l.points) {
      // Left out because px and py would give nan or inf as text; the polyline joins the
      // neighbours.
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      // Built by appending: g++ 12 sees a false overlap in "text" + std::string at -O3.
      if (!path.empty()) path += ' ';
      path.append(number(px(x))).append(",").append(number(py(y)));
    }
    out.write("<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"1.8\"" +
              (l.dashed ? " stroke-dasharray=\"6 3\"" : "") + " points=\"" + path + "\"/>\n");
    const double ly = offset + top + 14 + 18 * static_cast<double>(k);
    out.write("<line x1=\"" + number(left + w + 12) + "\" y1=\"" + number(ly) + "\" x2=\"" + number(left + w + 36) +
              "\" y2=\"" + number(ly) + "\" stroke=\"" + colour + "\" stroke-width=\"1.8\"" +
              (l.dashed ? " stroke-dasharray=\"6 3\"" : "") + "/>\n<text x=\"" + number(left + w + 42) + "\" y=\"" +
              number(ly + 4) + "\" font-size=\"11\">" + escaped(l.label) + "</text>\n");
  }
  out.write("</g>\n");
}

}  // namespace

void writeplots(gridloftutilities::outputsink& out, std::string_view title, const std::vector<plot>& plots) {
  // One plot's height at least, so that an empty list still gives a page with a size.
  const double total = height * static_cast<double>(std::max<std::size_t>(plots.size(), 1));
  // ownplots() relies on the line breaks after the prolog and the svg tag.
  out.write(std::string(prolog) + "\n" + std::string(svgstart) + number(width) + "\" height=\"" + number(total) +
            "\" viewBox=\"0 0 " + number(width) + " " + number(total) + "\" font-family=\"sans-serif\">\n" +
            std::string(titlestart) + escaped(title) + "</title>\n" +
            "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
  for (std::size_t k = 0; k < plots.size(); ++k) writeplot(out, plots[k], height * static_cast<double>(k));
  out.write("</svg>\n");
}

// The first line must match in full, the next two only in their beginnings, since size and title
// vary.
bool ownplots(std::string_view head) {
  return headline(head, 0) == prolog && headline(head, 1).starts_with(svgstart) &&
         headline(head, 2).starts_with(titlestart);
}

}  // namespace wgstool::results
