/*
 * Builds the plan of the episode's map: a cell from which the paths a, b and c lead through points
 * of choice, each path closing with an ending. Two helpers fill in the places, so that a row
 * states only what differs.
 */
#include "game/Hix/HixMain.h"

namespace pembrin {

MapPlan HixMapPlan() {
  const auto choice = [](const std::string& position, const std::string& name, const std::string& picture,
                         const std::string& key, const std::vector<std::string>& failwords) {
    // The path is the first letter of the position, "a" for "a2". The cell belongs to no path,
    // since all three start there.
    const std::string path = position == "cell" ? "" : position.substr(0, 1);
    // One name serves twice and also forms the fail counter's name: "roof" gives "roofFailCount".
    return MapPlace{path, name, name, name + "FailCount", position, picture, key, failwords};
  };
  // It has no position, so its picture never takes the place of the cell's.
  const auto ending = [](const std::string& path, const std::string& name, const std::string& picture) {
    // Fields not named here keep their defaults, so an ending has no key and no failwords either.
    return MapPlace{.path = path, .node = name, .picture = picture};
  };
  return {
      .key = "HixMap",
      .background = "bg",
      .places = {
          choice("cell", "cell", "hix_cell", "MainMenu", {"hix_rocket", "hix_nrg", "hix_teleporter", "hix_fileWindow"}),
          choice("a1", "hallway", "hix_hallway", "FileRetry", {"hix_timed1", "hix_timed2"}),
          choice("a2", "closet", "hix_closet", "ClosetMenu", {"hix_ventLeft", "hix_grenade"}),
          choice("a3", "roof", "hix_rooftop", "RoofChoice", {"hix_parachute", "hix_rope", "hix_jetpack"}),
          ending("a", "sneakyend", "hix_endsneaky"),
          choice("b1", "cellphone", "hix_courtroom", "Evidence", {"hix_cellphone"}),
          ending("b", "legalend", "hix_endlegal"),
          choice("c1", "bathroom", "hix_bathroom", "BathroomChoice", {"hix_opacitator"}),
          choice("c2", "backlobby", "hix_backlobby", "HixChase", {"hix_chase1Time", "hix_chase1Up"}),
          choice("c3", "lobbyturn", "hix_lobbyturn", "d1", {"hix_chase2Time", "hix_chase2Down"}),
          choice("c4", "entrance", "hix_entrance", "showdown", {"hix_timedFinal"}),
          ending("c", "endbadass", "hix_endbadass"),
      }};
}

}  // namespace pembrin
