/*
 * Opens the desktop window and keeps it in step with the stage. Each Show applies changes of full
 * screen and pointer, lets the painter repaint its canvas, and copies just the changed areas to
 * the window's surface. The painter lives as long as the surface keeps its size; Invalidate drops
 * it, and the next Show makes a new one.
 */
#include "host/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "runtime/Player.h"

namespace pembrin {
namespace {

SDL_Window* OpenWindow() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the plain surface is faster for pictures painted by the CPU
  // Otherwise SDL would also send each touch as a mouse event, and Input would pass the same press
  // on twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Without a display SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Such a driver is accepted only when the environment asks for it by name.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("no display was found");
    return nullptr;
  }
  return SDL_CreateWindow("Pembrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(Stage::StageWidth),
                          int(Stage::StageHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void CopyConverted(const Canvas& canvas, const SDL_Rect& area, SDL_Surface& surface) {
  // Rows are `pitch` bytes apart, which may be more than their pixels need. For an area at (10,
  // 2), a pitch of 3200 and 4 bytes per pixel, the offset is 6400 + 40 = 6440.
  auto* into = static_cast<uint8_t*>(surface.pixels) + area.y * surface.pitch + area.x * surface.format->BytesPerPixel;
  SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, canvas.Row(area.y) + area.x, canvas.Width() * 4,
                    surface.format->format, into, surface.pitch);
}

}  // namespace

Window::Window() : window_(OpenWindow()) {
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 320, 180);
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Show(const Player& player) {
  // exchange stores the new state and returns the old one, so SDL is called only on a change.
  if (std::exchange(fullScreen_, player.stage->fullScreen) != player.stage->fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (std::exchange(pointerVisible_, player.stage->pointerVisible) != player.stage->pointerVisible) {
    SDL_ShowCursor(pointerVisible_ ? SDL_ENABLE : SDL_DISABLE);
  }
  // Fetched anew each time, and after the full-screen switch, because SDL invalidates the surface
  // when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  if (!painter_ || painter_->GetCanvas().Area() != Rect{0, 0, double(surface->w), double(surface->h)}) {
    painter_.emplace(Canvas(surface->w, surface->h, Canvas::Solid));
  }
  std::vector<SDL_Rect> changed;
  for (const Rect& area : painter_->Paint(player)) {
    changed.push_back({int(area.x), int(area.y), int(area.width), int(area.height)});
    CopyConverted(painter_->GetCanvas(), changed.back(), *surface);
  }
  if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), int(changed.size()));
}

Point Window::Size() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return {double(width), double(height)};
}

// Works in window units, which on a high-density display can be larger than the surface's pixels;
// hence the fractions. A fit that cannot be inverted leaves the point as it is.
Point Window::ToStage(const Stage& stage, double across, double down) const {
  const Point size = Size();
  return stage.FitInto(size.x, size.y).Inverse().value_or(Matrix{}).Apply(Point{across * size.x, down * size.y});
}

}  // namespace pembrin
