// wgstool view: one self-contained HTML page of the model, drawn with three.js in the browser:
// every network shaded with its grid lines in the colour that draw gives it, its symmetry
// images, outward normals, and check's findings on the model.
#pragma once

#include <string>

namespace wgstool {

// Returns the exit status: 0, or 1 when check fails the file (the page is written all the same,
// showing why), or 2 when this wgstool was built without three.js (it says how to get it and
// writes nothing). Throws what the reader and the output throw; no page is left behind after a
// failure.
int runview(const std::string& input, const std::string& output);

}  // namespace wgstool
