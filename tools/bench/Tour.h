#pragma once

#include <set>

#include "drive/Driver.h"

namespace pembrin {

class EpisodeMain;

/// Plays and paints the title, the menu, both screens, and every branch of every scene of every episode that starts.
class Tour {
 public:
  struct Frame {
    double milliseconds;
    double period;     ///< at the frame rate in force
    double yardstick;  ///< as last timed
    std::string place;
    int number;

    double Yardsticks() const { return milliseconds / yardstick; }
  };

  /// `now` is the clock to measure by, in milliseconds. Only scenes whose class holds `filter` are played.
  /// `yardstick` times the reference drawing; it is called again and again, since a machine's speed drifts.
  Tour(Driver& driver, std::function<double()> now, std::string filter, std::function<double()> yardstick)
      : driver_(driver), now_(std::move(now)), filter_(std::move(filter)), yardstick_(std::move(yardstick)) {}

  std::vector<Frame> Run();

 private:
  /// Times one frame, with whatever a player did just before it.
  void Measure(const std::string& place, int number, const std::function<void()>& action = {});
  void TapAndWatch(const std::string& target, int frames);
  void VisitMenu();
  void VisitEpisode(int slot, EpisodeMain& controller);
  /// Starts the slot's episode again if a branch has handed the game on, as an ending does; false if it won't start.
  bool Return(int slot, const EpisodeMain& controller);
  void PlayScene(EpisodeMain& controller, const std::string& key, const std::function<void()>& start);

  Driver& driver_;
  std::function<double()> now_;
  std::string filter_;
  std::function<double()> yardstick_;
  std::vector<Frame> frames_;
  std::set<std::pair<std::string, int>> seen_;  ///< frames of clip classes
  /// The labels met and still to be played from: the scene's key, the clip's class, the frame.
  std::set<std::tuple<std::string, std::string, int>> branches_;
};

}  // namespace pembrin
