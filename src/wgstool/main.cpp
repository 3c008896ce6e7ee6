// wgstool: lints gridloft scripts, and checks, welds, measures, converts, draws and views files
// in the WGS wireframe layout, such as the gridloft.wgs that gridloft writes.
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "wgstool/common/commandline.h"
#include "wgstool/common/console.h"

int main(int argc, char** argv) {
  // A write beyond the file-size limit (ulimit -f) then fails with EFBIG, which every command
  // reports and takes back, where the signal would end the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  wgstool::console out(STDOUT_FILENO);
  return wgstool::run(arguments, out);
}
