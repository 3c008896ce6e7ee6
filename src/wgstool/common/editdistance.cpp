// The edit distance between two words.
#include "wgstool/common/editdistance.h"

#include <algorithm>
#include <vector>

namespace wgstool {

namespace {

// Fills the table of distances between the beginnings of both words row by row, keeping three rows
// because a swap of neighbours looks two rows back.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t editdistance(std::string_view a, std::string_view b) {
  // Rows of the optimal-alignment table: two back, one back, current.
  const std::size_t n = b.size();
  std::vector<std::size_t> before(n + 1), previous(n + 1), current(n + 1);
  for (std::size_t j = 0; j <= n; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= n; ++j) {
      const bool same = upper(a[i - 1]) == upper(b[j - 1]);
      current[j] =
          std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && upper(a[i - 1]) == upper(b[j - 2]) &&
          upper(a[i - 2]) == upper(b[j - 1])) {
        // A swap costs one more than the distance before both letters, so "hlep" is 1 from "help",
        // not 2.
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    // Afterwards previous holds the row just filled, which is why the result is read there.
    before.swap(previous);
    previous.swap(current);
  }
  return previous[n];
}

}  // namespace wgstool
