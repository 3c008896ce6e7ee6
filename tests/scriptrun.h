// Runs script text through the interpreter with every output going to memory, starting from the
// parameters of a fresh program, and gives back what the console, the geometry file and the debug
// listing received.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "driver/linereader.h"
#include "driver/processscript.h"
#include "geometry/outputfiles.h"
#include "geometry/parameters.h"

namespace gridlofttest {

struct runoutput {
  std::string console;
  std::string wgs;
  std::string dbg;
};

// Points the generators at memory for the life of the object, from fresh parameters.
class memoryoutputs {
 public:
  memoryoutputs() {
    gridloftutilities::resetparameters();
    gridloftutilities::files = {&console_, &wgs_, &dbg_};
  }
  ~memoryoutputs() { gridloftutilities::files = {}; }

  runoutput take() { return {console_.text(), wgs_.text(), dbg_.text()}; }

 private:
  gridloftutilities::memorysink console_{"console"};
  gridloftutilities::memorysink wgs_{"gridloft.wgs"};
  gridloftutilities::memorysink dbg_{"gridloft.dbg"};
};

inline runoutput runscript(std::string_view script) {
  memoryoutputs outputs;
  gridloft::linereader reader("script", script);
  gridloft::processscript(reader);
  return outputs.take();
}

// The expected text of point fields, made with the C library so it does not share code with the
// program's own formatter.
inline std::string fields(std::initializer_list<float> values) {
  std::string text;
  for (const float v : values) {
    char field[32];
    std::snprintf(field, sizeof field, "%13.5E", static_cast<double>(v));
    text += field;
  }
  return text;
}

// The expected header line of a network, with the fixed tail.
inline std::string header(int number, int lines, int points) {
  char text[32];
  std::snprintf(text, sizeof text, "%6d%6d%6d", number, lines, points);
  return text + std::string(" 0    0 0 0   0 0 0   1 1 1    1\n");
}

}  // namespace gridlofttest
