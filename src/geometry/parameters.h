// The geometry parameters: the one shared state of the run. The interpreter sets them from the
// script, the generators read them as they stand, and every value holds until a script line
// changes it, so a script states only what differs from the previous component.
#pragma once

#include <cstdint>
#include <string>

namespace gridloftutilities {

inline constexpr std::size_t namelength = 80;
inline constexpr std::size_t filenamelength = 132;

struct geometryparameters {
  // Wing: root and tip sections, thickness, grid density, closing networks.
  float rootle = 0.0f;
  float rootte = 1.0f;
  float rooty = 0.0f;
  float rootz = 0.0f;
  float tiple = 0.0f;
  float tipte = 1.0f;
  float tipy = 1.0f;
  float tipz = 0.0f;
  float tcroot = 0.0f;
  float tctip = 0.0f;
  std::int32_t sect = 1;
  std::int32_t rows = 4;
  std::int32_t cols = 4;
  std::int32_t iroot = 0;
  std::int32_t itip = 0;
  std::int32_t ispan = 0;
  bool lefttip = false;
  bool righttip = false;

  // Body: length, radii, axis, grid density, base network.
  float xnose = 0.0f;
  float lbody = 2.0f;
  float lnose = 1.0f;
  float ltail = 0.0f;
  float radius = 1.0f;
  float rnose = 0.0f;
  float rbase = 0.0f;
  std::int32_t bodyshape = 1;
  float yaxis = 0.0f;
  float zaxis = 0.0f;
  float ynose = 0.0f;
  float znose = 0.0f;
  float ybase = 0.0f;
  float zbase = 0.0f;
  std::int32_t nfs = 11;
  std::int32_t ntheta = 5;
  bool asym = false;
  bool makebase = false;

  // Kept and accepted from the script, read by no generator.
  std::int32_t nxbody = 21;
  float xstart = 0.0f;
  float cpfract = 0.5f;

  // The component name starts blank, so networks made before any NAME line are named by their
  // suffix alone.
  std::string name = std::string(namelength, ' ');
  // The script name: first the answer at the prompt, then the name the script opened under.
  std::string filename = std::string(filenamelength, ' ');

  // Networks written so far; the next network's number is one more. 64 bits wide, so no script
  // can make it overflow.
  std::int64_t nets = 0;
};

// The parameters of this run.
inline geometryparameters parameters;

// Puts every parameter back to its value at program start, for a test or a fuzzer that runs
// many scripts in one process. The program itself never resets anything.
inline void resetparameters() { parameters = geometryparameters{}; }

// Assigns text to a fixed-length text: cut after the last character that fits, or padded.
void setfixedtext(std::string& fixed, std::size_t length, std::string_view text);

}  // namespace gridloftutilities
