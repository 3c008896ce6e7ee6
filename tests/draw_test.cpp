// wgstool draw: the SVG it writes holds every network in its colour, in all four views, with a
// legend, and a fine grid is thinned. Whether a real renderer shows it is tested with librsvg.
#include "wgstool/draw/draw.h"

#include <gtest/gtest.h>

#include <regex>

#include "wgstool/common/palette.h"
#include "wgstoolfixture.h"

namespace {

using wgstooltest::exampleaircraft;
using wgstooltest::readfile;
using wgstooltest::scratch;
using wgstooltest::writefile;

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The picture of `input` at `out`, as the frame has draw write it.
int drawto(const std::string& input, const std::string& out, bool mirror) {
  wgstool::atomicoutput file(out);
  return wgstool::rundraw(input, file, mirror);
}

TEST(draw, EveryNetworkInItsColourInFourViewsWithALegend) {
  const std::string out = (scratch() / "aircraft.svg").string();
  ASSERT_EQ(drawto(exampleaircraft(), out, false), 0);
  const std::string svg = readfile(out);
  const char* names[] = {"FUSELAGE", "FUSELAGE-BASE", "WING-UPPER", "WING-LOWER", "WING-TIP(R)",
                         "HTAIL-UPPER", "HTAIL-LOWER", "HTAIL-TIP(R)", "FIN-LOWER", "FIN-TIP(R)"};
  for (std::size_t i = 0; i < 10; ++i) {
    const std::string colour = wgstool::networkcolour(i);
    EXPECT_EQ(count(svg, "<g stroke=\"" + colour + "\""), 4u) << names[i] << ": one group a view";
    EXPECT_NE(svg.find("fill=\"" + colour + "\"/>\n<text x=\"1316\" y=\"" +
                       std::to_string(51 + 18 * i) + "\">" + std::to_string(i + 1) + " " + names[i] +
                       "</text>"),
              std::string::npos)
        << names[i];
  }
  // The fuselage: 25 stations and 9 points a station, both ways, in four views.
  const auto fuselage = svg.find("<g stroke=\"" + wgstool::networkcolour(0) + "\"");
  const auto end = svg.find("</g>", fuselage);
  EXPECT_EQ(count(svg.substr(fuselage, end - fuselage), "<polyline"), 25u + 9u);
  // Every network draws its lines and its columns: the fuselage 34, its base 11, wing surfaces
  // 16 each, tailplane surfaces and fin 13 each, tip caps 12 each.
  EXPECT_EQ(count(svg, "<polyline"), 4 * (34u + 11 + 2 * 16 + 3 * 13 + 3 * 12));
  for (const char* title : {">top view<", ">side view<", ">front view, from ahead<", ">isometric view<"}) {
    EXPECT_NE(svg.find(title), std::string::npos) << title;
  }
  // Marks on the x axis of the top and side views, 0 to 10 in steps of 2.
  EXPECT_EQ(count(svg, "text-anchor=\"middle\">10</text>"), 2u);
}

TEST(draw, MirrorAddsTheImagesInTheNetworksColours) {
  const std::string out = (scratch() / "mirrored.svg").string();
  ASSERT_EQ(drawto(exampleaircraft(), out, true), 0);
  const std::string svg = readfile(out);
  EXPECT_EQ(count(svg, "<g stroke=\"" + wgstool::networkcolour(0) + "\""), 8u);
  EXPECT_EQ(count(svg, "<text x=\"1316\""), 10u) << "the legend lists networks, not images";
}

TEST(draw, ThinsAFineGrid) {
  std::string text = "fine\n'F'\n1 300 500 0 0 0 0 0 0 0 1 1 1 0\n";
  for (int l = 0; l < 300; ++l) {
    for (int p = 0; p < 500; ++p) text += std::to_string(p) + " " + std::to_string(l) + " 0\n";
  }
  const std::string out = (scratch() / "fine.svg").string();
  ASSERT_EQ(drawto(writefile("fine.wgs", text), out, false), 0);
  const std::string svg = readfile(out);
  // At most 60 lines each way, but not so few that the grid's shape is lost.
  EXPECT_LE(count(svg, "<polyline"), 4u * (60 + 60));
  EXPECT_GE(count(svg, "<polyline"), 4u * (40 + 40));
  std::size_t most = 0;
  const std::regex points("points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), points); it != std::sregex_iterator(); ++it) {
    most = std::max(most, count((*it)[1].str(), ","));
  }
  EXPECT_LE(most, 401u);
  EXPECT_GE(most, 300u) << "thinned, not cut to a few points";
}

}  // namespace
