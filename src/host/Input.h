#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace pembrin {

class Player;
class Window;

/// Hands the window's events to the player.
class Input {
 public:
  Input(Player& player, Window& window) : player_(player), window_(window) {}

  void Handle(const SDL_Event& event);

 private:
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);

  Player& player_;
  Window& window_;
  std::optional<int64_t> finger_;  ///< the one that acts as the pointer; further fingers are ignored
};

/// The runtime's code for one of SDL's key symbols, or 0 for a key that the runtime does not know.
int KeyCodeOf(int32_t symbol);

}  // namespace pembrin
