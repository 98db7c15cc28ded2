#pragma once

#include <deque>

#include "monkey/Referee.h"

namespace pembrin {

/// Plays the game at random under a referee's eye. The same seed always plays the same game.
class Monkey {
 public:
  Monkey(Driver::Options options, uint64_t seed, bool paint);

  /// Does one thing and lets some frames pass. Throws std::runtime_error when the game is at fault.
  void Act();

  int Frames() const { return frames_; }
  const Referee& GetReferee() const { return referee_; }
  /// How many of the places where a scene rests have been shown to have a tap that leads on.
  int RestsProved() const { return int(proved_.size()); }
  /// Its last actions, oldest first.
  const std::deque<std::string>& Diary() const { return diary_; }
  View Look() { return View(game_->GetPlayer()); }

 private:
  /// A control, and a point at which it is hit.
  struct Aim {
    std::string name;
    Point point;
  };

  void Boot();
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
