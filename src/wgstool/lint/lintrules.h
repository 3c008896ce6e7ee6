// wgstool lint's findings about one script: the script is carried out by gridloft's own
// interpreter and generators, with every output going nowhere, while an observer looks at each
// line and at the parameters at each WING and BODY. So lint reads every line exactly as gridloft
// does; it only says more about it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wgstool {

struct lintnote {
  std::size_t line = 0;  // the script line the note is about
  std::string text;
};

struct finding {
  std::size_t line = 0;
  bool warning = true;  // false: a note of its own, which is not counted as a warning
  std::string text;
  std::vector<lintnote> notes;
};

struct lintresult {
  std::vector<finding> findings;
  // The keyword number gridloft gives each line, from line 1; -1 for a blank line, which has none.
  std::vector<int> keywords;

  std::size_t warnings() const;
};

// Lints the text of a script; a text that looks like a WGS grid (common/filekind.h) gets that
// one finding instead. Starts from the parameters of a fresh run and leaves them as the
// script left them; the generators' outputs point back to where they pointed before. Throws
// std::bad_alloc when a component is too large for memory, as gridloft would fail on it.
lintresult lintscript(std::string_view script);

}  // namespace wgstool
