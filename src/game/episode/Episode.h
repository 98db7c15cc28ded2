#pragma once

#include <map>
#include <string>
#include <vector>

namespace pembrin {

/// Scene key to clip class.
using SceneTable = std::map<std::string, std::string, std::less<>>;

/// A node of an episode's map: a choice point with its fail group, or the marker of an ending.
struct MapPlace {
  std::string path;  ///< its letter; empty for the place where the episode begins
  std::string group;
  std::string node;      ///< the instance name of its button
  std::string counter;   ///< and of its fail counter
  std::string position;  ///< the map position at which the player is here
  std::string picture;   ///< a label of the map's background
  std::string key;       ///< what a press starts; empty for an ending
  std::vector<std::string> failwords;
};

struct MapPlan {
  std::string key;  ///< the overlay's row in the scene table; empty for an episode without a map
  std::string name;
  std::string background;  ///< the child that shows the pictures
  std::string captions;    ///< and the one that names the place pointed at, if there is one
  /// Whether every refresh shows the picture of the current position and logs its moves. Otherwise a picture is only
  /// shown when its node is set up or pointed at.
  bool followsPosition = false;
  std::vector<MapPlace> places;  ///< in the order in which they are refreshed
};

/// Things hidden in an episode's scenes, which a tap collects for good: donuts, paintings and the like.
struct CollectionPlan {
  std::string name;
  std::string tag;  ///< of its records in the save file
  int count = 0;
  std::string achievement;  ///< without the episode's prefix; won by the last one
  bool pressDown = false;
  int takenFrame = 0;     ///< 0: a taken one hides, and one seen again ignores the pointer; n: both rest on frame n
  bool playsOn = false;   ///< a taken one plays on from where it stands, and is offered again at every showing
  std::string popUp;      ///< a scene key
  bool resident = false;  ///< the pop-up is made once, waits on frame `rest` at (x, y), and plays again for each
  double x = 0, y = 0;
  int rest = 1;
  std::string logOffered, logTaken, logCollected;  ///< the beginnings of log lines, before the instance name
};

/// What one episode's controller does differently from the others, as far as it can be said in data. The package
/// that holds the episode's scenes tells it (see StagedEpisodes.h).
struct Episode {
  std::string code;
  double frameRate = 0;               ///< 0 leaves the rate as it is
  bool unlocksNextOnLeaving = false;  ///< besides at the ending's buttons
  bool retrySilences = false;         ///< the fail screen's retry stops every sound first
  int totalUniqueFails = 0;
  double scale = 1;
  double subtitleWidth = 600;
  double subtitleHeight = 80;
  std::string introKey;
  std::string firstChoice;  ///< where a launch that skips the intro begins
  std::string failScreenKey;
  bool logsScenes = true;
  std::string firstPosition = "intro";
  std::map<std::string, int> endingStages;                  ///< by path letter
  std::map<std::string, std::string, std::less<>> buttons;  ///< the standard buttons' names, by what they are
  MapPlan map;
  std::vector<CollectionPlan> collections;
};

}  // namespace pembrin
