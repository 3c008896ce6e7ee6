// What the panel code refuses in a deck, found before it is written: no network or too many,
// too many points or panels, too many points on an edge, too few rows or columns. The code stops on each of these
// (and crashes on more than four cases, which the command line refuses before this).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgstool/panair/deck.h"

namespace wgstool::panair {

constexpr std::size_t mostnetworks = 150;   // the networks given and the wakes generated
constexpr std::size_t mostpoints = 20000;   // in all, wakes included
constexpr std::size_t mostpanels = 18000;   // in all, wakes included
constexpr std::size_t mostnetworkpanels = 8000;
constexpr std::size_t mostedgepoints = 400;  // rows, and columns, of a network
constexpr std::size_t fewestrowsorcolumns = 2;

// The points of the wake from an edge: the edge's, and the same moved downstream.
std::size_t wakepoints(const deck& d, const deckwake& w);

// One sentence for each limit the deck passes, naming the network and what to do; none when the
// deck is within every limit.
std::vector<std::string> limitfindings(const deck& d);

}  // namespace wgstool::panair
