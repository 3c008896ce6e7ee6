// wgstool's table of subcommands: the list of the commands' rows, in the overview's order. Each
// row is made beside its command's code (commandrows.h); the usage line, the overview's
// synopsis and the help's options section are made from the rows (commandhelp.h).
#include <vector>

#include "wgstool/commandrows.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

const std::vector<subcommand>& subcommands() {
  static const std::vector<subcommand> table = {
      checkrow(),
      convertrow(),
      weldrow(),
      joinrow(),
      drawrow(),
      lintrow(),
      measurerow(),
      viewrow(),
      panairrow(),
      resultsrow(),
  };
  return table;
}

}  // namespace wgstool
