// wgstool view: one self-contained HTML page of the model, drawn with three.js in the browser:
// every network shaded with its grid lines in the colour that draw gives it, its symmetry
// images, outward normals, and check's findings on the model.
#pragma once

#include <string>
#include <vector>

#include "wgstool/common/atomicoutput.h"
#include "wgstool/common/subcommand.h"

namespace wgstool {

// What the frame checks before the page of files[0] is written to files[1] (subcommand.h): the
// page's own header, and an input read twice (check's report first). Throws usageerror for an
// output whose name does not end in .html or .htm.
fileplan viewfiles(const std::vector<std::string>& files);

// Returns the exit status: 0, or 1 when check fails the file (the page is written all the same,
// showing why), or 2 when this wgstool was built without three.js (it says how to get it and
// writes nothing). Throws what the reader and the output throw. The page is written to `file`
// and committed when it is complete: after a failure the earlier file is as it was. Whether the
// output may be replaced is the frame's check (viewfiles), made before.
// With `results` (a PANAIR run of a deck written from `input`, as wgstool results takes it), the
// page also colours the surface by Cp, one solution at a time; a run that cannot be read or
// that stopped is exit status 1 with nothing written.
int runview(const std::string& input, atomicoutput& file, const std::string& results = {});

}  // namespace wgstool
