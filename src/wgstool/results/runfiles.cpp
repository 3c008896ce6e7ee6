/*
 * Finds the files of a PANAIR run from the path the user gave, reads them and checks that they
 * belong together. A path goes through listingof() to become the listing, and readrun() works on
 * from there to the deck, the model and the named networks. The deck it fills in is the one
 * readpressures() later needs, together with the run, to read the agps. What cannot be found,
 * opened or matched is thrown as a runfault whose message names the path.
 */
#include "wgstool/results/runfiles.h"

#include <filesystem>
#include <fstream>

#include "wgs/linesource.h"
#include "wgs/reader.h"
#include "wgstool/results/runfault.h"

namespace wgstool::results {

namespace {

namespace fs = std::filesystem;

// Binary mode hands over line endings as they are in the file; the listing's reader drops a
// trailing '\r' itself.
std::ifstream opened(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw runfault("cannot open the " + std::string(what) + " " + path);
  return in;
}

}  // namespace

std::string listingof(const std::string& run) {
  std::error_code e;
  // With an error code passed, a failed query counts as "no" instead of throwing a filesystem
  // error, so the user gets one of the messages below.
  if (fs::is_directory(run, e)) {
    const fs::path listing = fs::path(run) / "panair.out";
    if (!fs::exists(listing, e)) {
      throw runfault(run + " holds no PANAIR run: there is no panair.out in it");
    }
    return listing.string();
  }
  // A path that exists and is no folder is taken as the listing whatever its name; whether it is
  // one shows when it is read.
  if (!fs::exists(run, e)) throw runfault("no run " + run + ": no such folder or file");
  return run;
}

namespace {

// The deck beside a listing: STEM.inp for STEM.panair.out, else the one .inp there.
std::string deckbeside(const std::string& listing) {
  const fs::path folder = fs::path(listing).parent_path();
  const std::string file = fs::path(listing).filename().string();
  const std::string suffix = ".panair.out";
  std::error_code e;
  // "wing.panair.out" leads to "wing.inp". A plain "panair.out" is shorter than the suffix and
  // goes on to the search below, as does a listing whose named deck is absent.
  if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0) {
    const fs::path named = folder / (file.substr(0, file.size() - suffix.size()) + ".inp");
    if (fs::exists(named, e)) return named.string();
  }
  std::vector<std::string> decks;
  // A bare file name has an empty parent path, which stands for the current folder. A folder that
  // cannot be opened gives no entries and so ends as "no deck".
  for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, e)) {
    if (entry.path().extension() == ".inp") decks.push_back(entry.path().string());
  }
  // Only a single candidate is accepted, since picking one of several could pair the listing with
  // another run's deck.
  if (decks.size() == 1) return decks[0];
  throw runfault(std::string(decks.empty() ? "no deck (.inp)" : "several decks (.inp)") + " beside " +
                 listing + ": put the deck PANAIR ran there, or name it with --deck");
}

std::vector<modelnetwork> readmodel(const std::string& path) {
  wgs::linesource source(path);
  wgs::reader reader(source);
  std::vector<modelnetwork> model;
  wgs::network net;
  while (reader.next(net)) model.push_back({net.name, net.lines(), net.perline()});
  return model;
}

}  // namespace

std::string agpsbeside(const std::string& listing) {
  return (fs::path(listing).parent_path() / "agps").string();
}

surfacepressures readpressures(const runread& r, const deckfile& deck) {
  const std::string agps = agpsbeside(r.listingpath);
  std::error_code e;
  if (!fs::exists(agps, e)) throw runfault("no agps beside " + r.listingpath + ": PANAIR writes the pressures there");
  std::ifstream in = opened(agps, "agps");
  return readagps(in, agps, deck, r.run.solutions.size());
}

// The order matters: the listing's path locates the deck, the deck's title names the model, and
// the networks must be named before the listing's selection can be checked against them.
runread readrun(const std::string& listingpath, const std::string& deckpath, const std::string& modelpath,
                deckfile& deck) {
  runread r;
  r.listingpath = listingpath;
  {
    std::ifstream in = opened(r.listingpath, "listing");
    r.run = readlisting(in, r.listingpath);
  }
  r.deckpath = deckpath.empty() ? deckbeside(r.listingpath) : deckpath;
  {
    std::ifstream in = opened(r.deckpath, "deck");
    deck = readdeck(in, r.deckpath);
  }
  r.modelpath = modelpath;
  // The model beside the deck, or in the folder that holds the run's folder (a fresh folder for
  // each run, made beside the model).
  for (const fs::path& folder : {fs::path(r.deckpath).parent_path(), fs::path(r.listingpath).parent_path().parent_path()}) {
    // A model given by the caller, or found in the first folder, ends the search. For
    // runs/a/panair.out with its deck beside it, runs/a is tried first and then runs.
    if (!r.modelpath.empty() || modelnamed(deck).empty()) break;
    const fs::path beside = folder / modelnamed(deck);
    std::error_code e;
    if (fs::is_regular_file(beside, e)) r.modelpath = beside.string();
  }
  // Without a model the networks are still built from the deck, with an empty list to take names
  // from.
  r.networks = namenetworks(deck, r.modelpath.empty() ? std::vector<modelnetwork>{} : readmodel(r.modelpath));
  // A run that stopped skips these checks and keeps its components empty.
  if (r.run.solved) {
    for (const solution& s : r.run.solutions) {
      if (s.number < 1 || s.number > static_cast<int>(r.run.solutions.size())) {
        throw runfault(r.listingpath + " has a solution numbered " + std::to_string(s.number));
      }
    }
    if (r.run.solutions.size() != static_cast<std::size_t>(deck.cases)) {
      throw runfault(r.listingpath + " has " + std::to_string(r.run.solutions.size()) +
                     " solutions where " + r.deckpath + " asks for " + std::to_string(deck.cases) +
                     ": not this deck's run");
    }
    // The listing names the networks its totals count: each must be the deck's of that number.
    for (std::size_t k = 0; k < r.run.selected.size(); ++k) {
      const int n = r.run.selected[k];
      // The range is tested before the lookup, and n >= 1 before the cast, because a negative
      // number would turn into a huge unsigned one. Numbers start at 1, so network 3 is compared
      // with networks[2].
      const bool has = n >= 1 && static_cast<std::size_t>(n) <= r.networks.size() &&
                       r.networks[static_cast<std::size_t>(n - 1)].deckname == r.run.selectednames[k];
      if (!has) {
        throw runfault(r.listingpath + " counts network " + std::to_string(n) + " " + r.run.selectednames[k] +
                       ", which " + r.deckpath + " does not have: not this deck's run");
      }
    }
    // Runs only once each selected number is known to have its network in the deck.
    r.components = componentsof(r.run, r.networks);
  }
  return r;
}

}  // namespace wgstool::results
