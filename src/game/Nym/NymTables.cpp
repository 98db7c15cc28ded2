/*
 * Builds the plan of the museum's map, with one row for the intro and one for each place on paths
 * a, b and c. A small lambda derives the repeated names, so that a row states just its name, the
 * key it starts and its failwords.
 */
#include "game/Nym/NymMain.h"

namespace pembrin {

MapPlan NymMapPlan() {
  // MapPlace is filled by position, so the order of these values matters. "b1" gives "b", "b1",
  // "b1butt", "b1" three times, then key and failwords; "intro" gets an empty first value, because
  // its initial is no path letter.
  const auto place = [](const std::string& name, const std::string& key, const std::vector<std::string>& failwords) {
    return MapPlace{name == "intro" ? "" : name.substr(0, 1), name, name + "butt", name, name, name, key, failwords};
  };
  // The last row of each path (b7, a7, c5) has neither key nor failwords.
  return {.key = "NymMap",
          .name = "Nym_Map",
          .background = "mapbg",
          .followsPosition = true,
          .places = {
              place("intro", "main", {}),
              place("b1", "NymTimed1", {"nym_timed1kick", "nym_timed1miss", "nym_timed1jump"}),
              place("b2", "NymTimed2", {"nym_timed2flail", "nym_timed2lance", "nym_timed2miss"}),
              place("b3", "NymTimed3", {"nym_timed3basket", "nym_timed3miss"}),
              place("b4", "NymTimed4", {"nym_timed4branch", "nym_timed4miss"}),
              place("b5", "NymTimed5", {"nym_timed5snade", "nym_timed5miss"}),
              place("b6", "NymTimed6", {"nym_timed6bribe", "nym_timed6drive", "nym_timed6miss"}),
              place("b7", "", {}),
              place("a1", "sneakinmain", {"nym_jumble", "nym_liquid", "nym_shrinkray", "nym_teleporter"}),
              place("a2", "rooftop", {"nym_fpunch", "nym_invisible", "nym_tranq"}),
              place("a3", "diamondabove", {"nym_drop", "nym_wormhole"}),
              place("a4", "diamondsneak", {"nym_lasercut"}),
              place("a5", "storage", {"nym_cannon", "nym_cheese"}),
              place("a6", "backdoor", {"nym_jump", "nym_neck", "nym_rifle"}),
              place("a7", "", {}),
              place("c1", "ww2", {"nym_bomb", "nym_gun", "nym_timedwwii"}),
              place("c2", "NymSleeping", {"nym_sleepdiamond"}),
              place("c3", "retro", {"nym_crowbar", "nym_alien", "nym_goodball"}),
              place("c4", "NymCCCChoice", {"nym_satellite", "nym_zero", "nym_nuke"}),
              place("c5", "", {}),
          }};
}

}  // namespace pembrin
