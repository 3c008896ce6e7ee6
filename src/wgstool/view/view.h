// wgstool view: one self-contained HTML page of the model, drawn with three.js in the browser:
// every network shaded with its grid lines in the colour that draw gives it, its symmetry
// images, outward normals, and check's findings on the model.
#pragma once

#include <string>

namespace wgstool {

// Returns the exit status: 0, or 1 when check fails the file (the page is written all the same,
// showing why), or 2 when this wgstool was built without three.js (it says how to get it and
// writes nothing). Throws usageerror, before reading anything, for an output whose name does
// not end in .html or .htm, one that is the input, and an existing file that wgstool did not
// write unless `force`; and what the reader and the output throw. The page is put in place only
// when it is complete: after a failure the earlier file is as it was.
int runview(const std::string& input, const std::string& output, bool force = false);

}  // namespace wgstool
