#pragma once

#include <algorithm>

#include "game/common/FaderSong.h"
#include "runtime/display/Clip.h"

namespace pembrin {

/// The functions that the shell, the stores and every episode share. Each takes a null clip, and then does nothing.
struct Helpers {
  // The flags that a button's owner sets on it.
  static constexpr const char* Selected = "selected";
  static constexpr const char* Disabled = "disabled";

  /// Shows "up" and, with `over`, follows the pointer through the button states. `down` has no effect.
  static void CreateButton(Clip* button, bool over = true, bool down = false);
  /// Gives a clip its one click action, in place of the one it had.
  static void OnClick(DisplayObject* target, Handler action);
  /// Both of the above.
  static void WireButton(Clip* button, Handler action);
  static void UrlButton(Clip* button, const std::string& address);
  /// Sets or clears a button's `selected` flag and stops it at "selected" or "up".
  static void MarkSelected(Clip* button, bool selected);

  static bool ContainsLabel(const Clip& clip, const FrameRef& target) { return clip.Resolve(target).has_value(); }
  /// Plays from frame 1 when the clip lacks the target.
  static void TryGotoAndPlay(Clip* clip, const FrameRef& target);
  /// A target or child that is missing is logged, and the clip left as it is.
  static void TryGotoAndStop(Clip* clip, const FrameRef& target);
  static void TryGotoAndStopInside(Container* clip, std::string_view child, const FrameRef& target);

  static int Count(const auto& keys) { return int(keys.size()); }
  /// Of a set of texts, or a map with texts for keys.
  static int CountPrefixed(const auto& keys, std::string_view prefix) {
    return int(std::ranges::count_if(keys, [&](const auto& each) { return KeyOf(each).starts_with(prefix); }));
  }
  /// A number of nine digits for a bio card. The text is UTF-8.
  static int GetHash(std::string_view text);

  // The cross-fader plays one theme at a time.
  static void StartFaderMusic(const std::shared_ptr<FaderSong>& theme);
  static void StopFaderMusic(bool immediate = false);

  // A key stays taken, even after its sound has ended, until StopMusic frees it. `sound` is a sound class.
  static void StartMusic(const std::string& key, const std::string& sound, double volume = 1, double startMs = 0,
                         int loops = 0);
  static void StartLoopedMusic(const std::string& key, const std::string& sound, double volume = 1);
  static void SetVolume(const std::string& key, double volume);
  static void StopMusic(const std::string& key);

 private:
  static const std::string& KeyOf(const std::string& key) { return key; }
  template <class Value>
  static const std::string& KeyOf(const std::pair<const std::string, Value>& entry) {
    return entry.first;
  }
};

}  // namespace pembrin
