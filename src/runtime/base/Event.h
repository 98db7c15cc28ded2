#pragma once

#include <string>
#include <string_view>

namespace pembrin {

class EventDispatcher;

struct Event {
  // These bubble from the object under the pointer up to the stage.
  static constexpr std::string_view Click = "click";
  static constexpr std::string_view MouseDown = "mouseDown";
  static constexpr std::string_view MouseUp = "mouseUp";
  static constexpr std::string_view MouseOver = "mouseOver";
  static constexpr std::string_view MouseMove = "mouseMove";
  // These go to each object concerned.
  static constexpr std::string_view RollOver = "rollOver";
  static constexpr std::string_view RollOut = "rollOut";
  static constexpr std::string_view RemovedFromStage = "removedFromStage";
  // These go to the stage and, but for MouseLeave, to the application.
  static constexpr std::string_view MouseLeave = "mouseLeave";
  static constexpr std::string_view KeyDown = "keyDown";
  static constexpr std::string_view Activate = "activate";
  static constexpr std::string_view Deactivate = "deactivate";
  // To the application only; it can be cancelled.
  static constexpr std::string_view Exiting = "exiting";
  // To a sound channel.
  static constexpr std::string_view SoundComplete = "soundComplete";

  explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
      : type(type), bubbles(bubbles), cancelable(cancelable) {}
  Event(const Event&) = default;
  virtual ~Event() = default;

  void Cancel() { cancelled = cancelable; }

  std::string type;
  bool bubbles;
  bool cancelable;
  bool cancelled = false;
  EventDispatcher* target = nullptr;  ///< where the event began
  int keyCode = 0;
  int charCode = 0;
};

/// Letters and digits have the code of their capital or digit in ASCII.
struct KeyCode {
  static constexpr int Home = 36;        ///< the device's, not a keyboard's
  static constexpr int Back = 16777238;  ///< the device's
  static constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
};

}  // namespace pembrin
