# wgstool view: its sources, and the files it puts into the page, embedded at build time.
# three.js comes from Debian's libjs-three as classic scripts: three.min.js defines the global
# THREE and the package's non-module orbit controls add THREE.OrbitControls to it (set
# GRIDLOFT_THREE_JS and GRIDLOFT_ORBITCONTROLS_JS to take them from elsewhere). Two plain
# <script> elements need no module loader, import map or blob URL, so the page works from a
# file:// address in any current browser, and no code of the library is rewritten.
set(viewdir ${CMAKE_CURRENT_SOURCE_DIR}/wgstool/view)
find_file(GRIDLOFT_THREE_JS three.min.js
  PATHS /usr/share/javascript/three /usr/share/javascript/three/build NO_DEFAULT_PATH)
find_file(GRIDLOFT_ORBITCONTROLS_JS OrbitControls.js
  PATHS /usr/share/javascript/three/examples/js/controls NO_DEFAULT_PATH)
if(NOT EXISTS "${GRIDLOFT_THREE_JS}" OR NOT EXISTS "${GRIDLOFT_ORBITCONTROLS_JS}")
  message(STATUS "libjs-three not found: wgstool view will say how to get it")
  set(threefile "")
  set(orbitfile "")
else()
  set(threefile ${GRIDLOFT_THREE_JS})
  set(orbitfile ${GRIDLOFT_ORBITCONTROLS_JS})
endif()
set(embedded
  three=${threefile}
  orbitcontrols=${orbitfile}
  pagetemplate=${viewdir}/page.html
  pagestyle=${viewdir}/page.css
  pagescript=${viewdir}/page.js)
set(embeddedfiles ${threefile} ${orbitfile} ${viewdir}/page.html ${viewdir}/page.css ${viewdir}/page.js)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/viewassets.cpp
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/viewassets.cpp
          "-DFILES=${embedded}" -P ${viewdir}/embed.cmake
  DEPENDS ${viewdir}/embed.cmake ${embeddedfiles}
  COMMENT "Embedding three.js and the view page"
  VERBATIM)
target_sources(wgstoolcommands PRIVATE
  wgstool/view/viewrow.cpp
  wgstool/view/view.cpp
  wgstool/view/pagedata.cpp
  wgstool/view/findings.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/viewassets.cpp)
