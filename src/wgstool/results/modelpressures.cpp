/*
 * Reads a run with its deck and pressures, then files the Cp of the deck's networks under the
 * model networks they were matched with, refusing a run that stopped or that matches nothing in
 * the model.
 */
#include "wgstool/results/modelpressures.h"

#include "wgstool/results/runfault.h"
#include "wgstool/results/runfiles.h"

namespace wgstool::results {

modelpressures pressuresonmodel(const std::string& run, const std::string& model) {
  const std::string listing = listingof(run);
  deckfile deck;
  const runread r = readrun(listing, {}, model, deck);
  if (!r.run.solved) {
    throw runfault(listing + ": the run stopped, so it has no pressures ('wgstool results " + run +
                   "' says why)");
  }
  const surfacepressures pressures = readpressures(r, deck);
  modelpressures m;
  m.listing = listing;
  m.solutions = r.run.solutions;
  bool any = false;
  for (std::size_t k = 0; k < deck.networks.size(); ++k) {
    // The run's networks begin with the deck's in deck order, so k serves names and pressures
    // alike and the wakes after them are not reached.
    const runnetwork& n = r.networks[k];
    if (n.modelindex == nomodel) continue;
    // Grown as matches turn up; networks skipped on the way keep empty arrays.
    if (m.cp.size() <= n.modelindex) m.cp.resize(n.modelindex + 1);
    std::vector<float>& values = m.cp[n.modelindex];
    for (const std::vector<float>& solution : pressures.pressures[k]) {
      values.insert(values.end(), solution.begin(), solution.end());
    }
    any = true;
  }
  if (!any) throw runfault(r.deckpath + " holds no network of " + model + ": it was written from another model");
  return m;
}

}  // namespace wgstool::results
