// Network names as a panel-code deck needs them: the code reads only columns 71 to 80 of a size
// or wake card, so a name has at most 10 characters, and it compares them as they stand, so they
// must be unique in those 10; a name with a blank or one that reads as a number could be taken
// for something else. Names that are fine as they are stay; the others are made short:
//   "WING-INBOARD-UPPER" -> "WING-INB-U"   (the stem cut, gridloft's suffix in short: -U)
//   "WING-INBOARD-LOWER" -> "WING-INB-L"
//   "WING-INBOARD-TIP(R)" -> "WING-IN-TR"
//   "TAILPLANE-LOWER2" -> "TAILPLA-L2" (a piece of a surface keeps its number: wgs/gridloftnames.h)
//   "TAILPLANE" stays; "my wing" -> "my_wing"; "101" -> "N101"
// When two short names would be the same, the later one gets a number before its suffix:
// "WING-INB-U", "WING-IN2-U".
#pragma once

#include <string>
#include <vector>

namespace wgstool::panair {

// Short unique names for `names`, in their order. The names given need not be unique.
std::vector<std::string> decknames(const std::vector<std::string>& names);

}  // namespace wgstool::panair
