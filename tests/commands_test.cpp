// The command table's agreement with the keyword table, as the compiler checks it: the check
// holds for the program's tables and refuses each way that a change could break them apart.
#include "driver/commands.h"

#include <gtest/gtest.h>

namespace {

using gridloft::action;
using gridloft::command;
using gridloft::commands;
using gp = gridloft::geometryparameters;

// The program's command table with one slot changed.
constexpr auto changed(std::size_t number, command with) {
  auto table = commands;
  table[number] = with;
  return table;
}

static_assert(gridloft::agree(parse::dict, commands));
// A keyword without an action: RTABLE (6) left as an empty slot.
static_assert(!gridloft::agree(parse::dict, changed(6, {action::nothing})));
// An action in an empty slot (7).
static_assert(!gridloft::agree(parse::dict, changed(7, gridloft::realinto(&gp::tcroot))));
// An action for number 0, which a token that is no keyword gets.
static_assert(!gridloft::agree(parse::dict, changed(0, {action::ignore})));
// An action without the parameter it stores into, or with one of another kind.
static_assert(!gridloft::agree(parse::dict, changed(21, {action::integer})));
static_assert(!gridloft::agree(parse::dict, changed(21, {action::real, &gp::rows, nullptr, nullptr})));
static_assert(!gridloft::agree(parse::dict, changed(4, {action::body, nullptr, nullptr, &gp::asym})));
// A table one slot short of the keywords.
constexpr std::array<command, 70> shorttable{};
static_assert(!gridloft::agree(parse::dict, shorttable));

TEST(commands, EveryKeywordSlotAndItsActionAgreeAtCompileTime) {
  // The static_asserts above are the test; this counts the slots they covered, by hand from the
  // keyword table: 70 slots, 14 of them empty.
  std::size_t keywords = 0;
  std::size_t empty = 0;
  for (std::size_t number = 1; number < commands.size(); ++number) {
    ++(commands[number].what == action::nothing ? empty : keywords);
  }
  EXPECT_EQ(keywords, 56u);
  EXPECT_EQ(empty, 14u);
}

}  // namespace
