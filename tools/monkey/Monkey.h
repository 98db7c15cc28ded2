#pragma once

#include <deque>

#include "monkey/Referee.h"

namespace pembrin {

/// Plays the game at random under a referee's eye. The same seed always plays the same game.
class Monkey {
 public:
  /// With `everyEnding`, the game starts from a save that holds the code of every ending that has one, as after a
  /// sitting that reached them all, so that it also sees the paths that only those codes open.
  Monkey(Driver::Options options, uint64_t seed, bool paint, bool everyEnding = false);

  /// Does one thing and lets some frames pass. Throws std::runtime_error when the game is at fault.
  void Act();

  int Frames() const { return frames_; }
  const Referee& GetReferee() const { return referee_; }
  /// How many of the places where a scene rests have been shown to have a tap that leads on.
  int RestsProved() const { return int(proved_.size()); }
  /// Its last actions, oldest first.
  const std::deque<std::string>& Diary() const { return diary_; }
  /// The endings' codes that the save held from the start, as "episode:code".
  const std::vector<std::string>& KeptEndings() const { return keptEndings_; }
  View Look() { return View(game_->GetPlayer()); }

 private:
  /// A control, and a point at which it is hit.
  struct Aim {
    std::string name;
    Point point;
  };

  void Boot();
  void RecallEarlierSitting();
  void KeepEveryEnding();
  void Step(int frames);
  void Settle();
  void Note(const std::string& action);
  bool OneIn(int cases) { return random_.Below(cases) == 0; }
  Point Anywhere() { return {random_.Next() * Stage::StageWidth, random_.Next() * Stage::StageHeight}; }

  /// Draws a control that the pointer can reach. One whose weight is 0 is never drawn.
  std::optional<Aim> Draw(const std::function<double(const std::string& name)>& weigh);
  Aim Fancy();
  void Tap(const Aim& aim);
  void Drag(const Aim& aim);
  void LeaveAndComeBack();
  void TakeShortCut();

  void ProveRest();
  /// Whether the story goes on from that place within so many frames.
  bool LeadsOn(const std::string& place, int plays, int frames);

  Driver::Options options_;
  bool paint_;
  bool everyEnding_;
  std::vector<std::string> keptEndings_;
  int openSlots_ = 0;  ///< the highest slot that the menu has opened
  Random random_;
  std::optional<Driver> game_;
  Referee referee_;
  int frames_ = 0;
  bool restarted_ = false;
  std::map<std::string, int> taps_;  ///< by scene class and control
  std::set<std::string> detours_;    ///< controls that have opened a screen or left the episode
  std::set<std::string> proved_;
  std::deque<std::string> diary_;
};

}  // namespace pembrin
