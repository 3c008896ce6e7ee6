// The deck's networks named back as the user knows them: each network given with its points is
// matched with the WGS network it was written from (the name PANAIR reads is at most 10
// characters, made from the WGS name by wgstool panair's rules, and the sizes agree), and put in
// the WGS model's component (gridloft's suffixes, and the pieces STEM-1A ... STEM-B2 that join
// makes of a body, go to that body). A network the deck made itself (a carry-over strip) and the
// wakes PANAIR generates are named for what they are.
//
// Pure.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "wgstool/results/deckreader.h"
#include "wgstool/results/runlisting.h"

namespace wgstool::results {

/// A network of the WGS model as far as naming needs it.
struct modelnetwork {
  std::string name;
  std::size_t lines = 0, perline = 0;
};

enum class origin { model, deck, wake };

constexpr std::size_t nomodel = static_cast<std::size_t>(-1);

/// A network of the run, in PANAIR's numbering (from 1).
struct runnetwork {
  int number = 0;
  std::string deckname;
  std::string name;       // the WGS name; the deck's for a network of no WGS network
  std::string component;  // empty for wakes and strips
  origin from = origin::model;
  givennetwork points;    // as given in the deck, or the generated wake's
  std::size_t modelindex = nomodel;  // the WGS network's place in the file, from 0
  std::string wakeof;     // the name of a wake's parent network
  int wakeedge = 0;
};

/// The run's networks: the deck's in order, then its generated wakes. `model` may be empty
/// (no WGS file): names are then the deck's and components their stems.
std::vector<runnetwork> namenetworks(const deckfile& deck, const std::vector<modelnetwork>& model);

/// "'WING-INBOARD-UPPER' (deck network 25 WING-INB-U)", as messages name a network.
std::string describe(const runnetwork& net);

/// An edge stretch in WGS words: the network, the edge as a WGS line or column with its deck
/// edge, the lines or points it runs over and where it starts and ends.
std::string describe(const std::vector<runnetwork>& run, const edgestretch& e);

}  // namespace wgstool::results
