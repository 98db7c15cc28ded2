/*
 * Gathers each episode's counts under its menu slot and answers with zeros where none are known.
 */
#include "game/common/Tallies.h"

#include <map>
#include <string>

#include "game/common/MenuModel.h"
#include "runtime/base/Static.h"
#include "runtime/package/Package.h"

namespace pembrin {
namespace {

Static<std::map<int, Tallies::Tally>> all;

}  // namespace

void Tallies::Read(const Package& package) {
  for (const TallyModel& tally : package.Tallies()) {
    // An existing slot is left untouched; any unrecognised code lands on slot 6, past the real
    // ones.
    all.Ensure().try_emplace(MenuModel::SlotOf(tally.code), Tally{tally.achievements, tally.bios, tally.fails});
  }
}

Tallies::Tally Tallies::Of(int slot) {
  if (!all) return {};
  const auto found = all->find(slot);
  return found == all->end() ? Tally{} : found->second;
}

}  // namespace pembrin
