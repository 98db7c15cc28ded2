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
    double period;  ///< at the frame rate in force
    std::string place;
    int number;
  };

  /// `now` is the clock to measure by, in milliseconds. Only scenes whose class holds `filter` are played.
  /// `pause` is called now and then between two frames.
  Tour(Driver& driver, std::function<double()> now, std::string filter, std::function<void()> pause)
      : driver_(driver), now_(std::move(now)), filter_(std::move(filter)), pause_(std::move(pause)) {}

  std::vector<Frame> Run();

 private:
  /// Times one frame, with whatever a player did just before it.
  void Measure(const std::string& place, int number, const std::function<void()>& action = {});
  void TapAndWatch(const std::string& target, int frames);
  void VisitMenu();
  void VisitEpisode(EpisodeMain& controller);
  void PlayScene(EpisodeMain& controller, const std::string& key, const std::function<void()>& start);

  Driver& driver_;
  std::function<double()> now_;
  std::string filter_;
  std::function<void()> pause_;
  std::vector<Frame> frames_;
  std::set<std::pair<std::string, int>> seen_;  ///< frames of clip classes
  /// The labels met and still to be played from: the scene's key, the clip's class, the frame.
  std::set<std::tuple<std::string, std::string, int>> branches_;
};

}  // namespace pembrin
