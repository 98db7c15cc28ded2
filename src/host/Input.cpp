/*
 * Translates SDL events into calls on the player: mouse and finger both drive its one pointer,
 * keys become the runtime's codes, and focus changes switch it between active and inactive.
 * Positions go through the window, which turns fractions of its size into stage coordinates. Lost
 * or resized window contents are answered by dropping the window's painter.
 */
#include "host/Input.h"

#include <SDL.h>

#include "host/Window.h"
#include "runtime/Player.h"

namespace pembrin {
namespace {

bool IsAscii(int32_t symbol) { return symbol > 0 && symbol < 128; }

}  // namespace

// Letters give the code of their capital, so SDL's "a" (97) becomes 65. Digits, space and control
// characters such as Enter (13) keep their value. Keys beyond ASCII count only if the table names
// them.
int KeyCodeOf(int32_t symbol) {
  static const std::map<int32_t, int> named{{SDLK_AC_HOME, KeyCode::Home}, {SDLK_AC_BACK, KeyCode::Back},
                                            {SDLK_LEFT, KeyCode::Left},    {SDLK_UP, KeyCode::Up},
                                            {SDLK_RIGHT, KeyCode::Right},  {SDLK_DOWN, KeyCode::Down}};
  if (const auto found = named.find(symbol); found != named.end()) return found->second;
  // Punctuation has no code: "$" would otherwise pass for Home.
  return IsAscii(symbol) && (symbol <= ' ' || SDL_isalnum(symbol)) ? SDL_toupper(symbol) : 0;
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouse(event);
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_KEYDOWN: {
      const SDL_Keycode symbol = event.key.keysym.sym;
      // The mask only keeps the argument of SDL_toupper small. For a symbol outside ASCII the
      // result is dropped on the next line.
      const int character = event.key.keysym.mod & KMOD_SHIFT ? SDL_toupper(symbol & 127) : symbol;
      return player_.KeyDown(KeyCodeOf(symbol), IsAscii(symbol) ? character : 0);
    }
    case SDL_QUIT:
      return player_.Run([this] { player_.application.Exit(); });
    default:
      return;
  }
}

void Input::HandleMouse(const SDL_Event& event) {
  const Point size = window_.Size();
  // The size is held as doubles, so this is no integer division: x = 200 in a window 800 wide
  // gives 0.25.
  const auto place = [&](int x, int y) { return window_.ToStage(*player_.stage, x / size.x, y / size.y); };
  if (event.type == SDL_MOUSEMOTION) return player_.pointer.Move(place(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Point point = place(event.button.x, event.button.y);
  event.type == SDL_MOUSEBUTTONDOWN ? player_.pointer.Press(point) : player_.pointer.Release(point);
}

// The first finger down becomes the pointer until it lifts. An empty `finger_` equals no id, so
// movements of a finger that was never taken up are dropped too. SDL already gives finger
// positions as fractions of the window.
void Input::HandleFinger(const SDL_Event& event) {
  if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.tfinger.fingerId;
  if (finger_ != event.tfinger.fingerId) return;
  const Point point = window_.ToStage(*player_.stage, event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) return player_.pointer.Press(point);
  if (event.type == SDL_FINGERMOTION) return player_.pointer.Move(point);
  finger_.reset();
  player_.pointer.Release(point);
}

void Input::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The lifting of a finger may go unreported when the focus changes. A stale id here would
      // shut out later fingers.
      finger_.reset();
      return player_.SetActive(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_LEAVE:
      return player_.pointer.Leave();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return window_.Invalidate();
    default:
      return;
  }
}

}  // namespace pembrin
