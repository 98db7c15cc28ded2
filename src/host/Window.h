#pragma once

#include <memory>
#include <optional>

#include "runtime/paint/Painter.h"

struct SDL_Window;

namespace pembrin {

class Stage;

/// The resizable window that shows the stage.
class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  Window();
  Window(const Window&) = delete;
  ~Window();

  /// Follows the stage's display state and pointer, and shows what has changed.
  void Show(const Player& player);
  /// The window's pixels are lost or of another size.
  void Invalidate() { painter_.reset(); }
  /// From a place in the window, given as fractions of its width and height.
  Point ToStage(const Stage& stage, double across, double down) const;
  Point Size() const;

 private:
  SDL_Window* window_;
  std::optional<Painter> painter_;
  bool fullScreen_ = false;
  bool pointerVisible_ = true;
};

}  // namespace pembrin
