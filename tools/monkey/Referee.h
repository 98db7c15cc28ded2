#pragma once

#include "drive/View.h"

namespace pembrin {

/// Watches a game being played, and throws std::runtime_error at the first thing that must never happen.
class Referee {
 public:
  /// After every frame and every action, with the lines that it logged.
  void Watch(const View& view, const std::vector<std::string>& log, int frame);

  /// Rises whenever a scene is started.
  int Plays() const { return plays_; }
  /// The clip classes that have been played as scenes.
  const std::set<std::string>& Scenes() const { return scenes_; }
  const std::set<std::string>& Fails() const { return fails_; }
  /// The rows of the scene tables met that have not been played. Overlays and pop-ups have rows too.
  std::vector<std::string> Unplayed() const;

 private:
  void CheckLine(const std::string& line) const;
  void BeginPlay(const View& view);

  std::weak_ptr<Clip> scene_;
  std::set<int> framesOfPlay_;
  int plays_ = 0;
  int lastProgress_ = 0;
  std::set<std::string> scenes_, fails_, rows_;
  std::set<std::string> mapPieces_;
};

}  // namespace pembrin
