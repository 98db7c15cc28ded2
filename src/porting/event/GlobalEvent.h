#pragma once

#include <any>
#include <memory>

#include "runtime/base/Event.h"

namespace pembrin {

// NOLINTBEGIN(readability-identifier-naming): the bridge keeps the names of the device side, which speaks them too.

/// A notification of the porting layer.
struct GlobalEvent : Event {
  using Name = std::string_view;

  static constexpr Name QUIT = "QUIT", GAME_PAUSED = "game_paused", GAME_RESUME = "game_resume",
                        GAME_DATA = "game_data";
  static constexpr Name VIDEO_RECEIVED = "VideoReceived", VIDEO_LOADFAILED = "VideoLoadFailed",
                        VIDEO_REWARDED = "Video_Rewarded";
  static constexpr Name VUP_GENERAL = "VUP_GENERAL", VUP_RESET = "VUP_RESET", VUP_RESTART = "VUP_RESTART";
  static constexpr Name LEFT_Pressed = "LEFT_Pressed", LEFT_Released = "LEFT_Released";
  static constexpr Name RIGHT_Pressed = "RIGHT_Pressed", RIGHT_Released = "RIGHT_Released";
  static constexpr Name UP_Pressed = "UP_Pressed", UP_Released = "UP_Released";
  static constexpr Name DOWN_Pressed = "DOWN_Pressed", DOWN_Released = "DOWN_Released";
  static constexpr Name Jump_Pressed = "Jump_Pressed", Jump_Released = "Jump_Released";
  static constexpr Name Attack_Pressed = "Attack_Pressed", Attack_Released = "Attack_Released";
  static constexpr Name Fire_Pressed = "Fire_Pressed", Fire_Released = "Fire_Released";
  static constexpr Name BANNER_REMOVE = "banner_remove", BANNER_SHOW = "banner_show";

  explicit GlobalEvent(Name type, std::any data = {}, bool bubbles = false, bool cancelable = false)
      : Event(type, bubbles, cancelable), data(std::move(data)) {}

  GlobalEvent clone() const { return GlobalEvent(type, data, bubbles, cancelable); }
  /// These events never travel through the display tree, so their phase is always 2, at the target.
  std::string toString() const {
    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    return "[GlobalEvent type=\"" + type + "\" bubbles=" + text(bubbles) + " cancelable=" + text(cancelable) +
           " eventPhase=2]";
  }

  std::any data;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pembrin
