// wgstool: lints gridloft scripts, and checks, welds, measures, converts, draws and views files
// in the WGS wireframe layout, such as the gridloft.wgs that gridloft writes.
#include <unistd.h>

#include <string>
#include <vector>

#include "wgstool/common/commandline.h"
#include "wgstool/common/console.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  wgstool::console out(STDOUT_FILENO);
  return wgstool::run(arguments, out);
}
