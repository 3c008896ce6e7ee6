// wgstool convert: the model in the format that the output's extension names.
#pragma once

#include <string>
#include <vector>

#include "wgstool/common/subcommand.h"
#include "wgstool/export/formats.h"
#include "wgstool/export/wgsconvert.h"

namespace wgstool {

// The row of the table of formats that the output's extension names; a usageerror that lists
// the known extensions otherwise.
const outputformat& convertformat(const std::string& output);

// What the frame checks before a conversion of files[0] to files[1] (subcommand.h): the
// format's own header, its folder of pieces, and whether the format reads the input twice.
// Throws usageerror as convertformat does.
fileplan convertfiles(const std::vector<std::string>& files);

// Returns the exit status: 0, or 1 when the file has values that are not finite (they are written
// as they are, and a message says so). Throws usageerror for an unknown extension and for the
// options of a .wgs output given for another format; and what the reader and the output throw.
// The input is read once, twice for a format that begins with counts (formats.h), and once more
// for a format of triangles, for their seams (seamplan.h); a format of triangles that does not
// begin with counts reads a pipe or a FIFO once, without seams, and says so on standard error. The output is
// put in place only when it is complete: after a failure the earlier file of that name is as it
// was and no partial file is left. Whether the output may be replaced is the frame's check
// (convertfiles), made before.
int runconvert(const std::string& input, const std::string& output, const wgsoptions& options);

}  // namespace wgstool
