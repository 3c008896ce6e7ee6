// The files that wgstool view puts into the page it writes, carried inside wgstool: three.js and
// its orbit controls, read from the system's libjs-three package when wgstool was built, and the
// page's own template, style and script from this folder. The sources are generated at build
// time by embed.cmake.
#pragma once

#include <string_view>

namespace wgstool::assets {

// three.js as a classic script (it defines the global THREE) and its orbit controls, which add
// THREE.OrbitControls; both empty when the package was missing at build time.
std::string_view three();
std::string_view orbitcontrols();

// page.html: the page with markers where the rest goes; page.css and page.js: its style and
// script.
std::string_view pagetemplate();
std::string_view pagestyle();
std::string_view pagescript();

}  // namespace wgstool::assets
