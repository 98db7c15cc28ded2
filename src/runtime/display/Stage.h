#pragma once

#include "runtime/display/Container.h"

namespace pembrin {

/// The root of the display tree.
class Stage : public Container {
 public:
  static constexpr double StageWidth = 1280;
  static constexpr double StageHeight = 720;

  enum class Quality { Low, Medium, High, Best };
  enum class ScaleMode { ShowAll, ExactFit };

  double frameRate = 24;
  Quality quality = Quality::High;
  ScaleMode scaleMode = ScaleMode::ShowAll;
  bool autoOrients = false;

  // What the host's window is to do.
  bool fullScreen = false;
  bool pointerVisible = true;

  Point mouse;  ///< where the pointer was last seen

  /// From stage units to the pixels of a window of that size.
  Matrix FitInto(double width, double height) const {
    const double x = width / StageWidth, y = height / StageHeight, both = std::min(x, y);
    if (scaleMode == ScaleMode::ExactFit) return {x, 0, 0, y, 0, 0};
    return {both, 0, 0, both, (width - both * StageWidth) / 2, (height - both * StageHeight) / 2};
  }

  std::string ClassName() const override { return "Stage"; }
};

}  // namespace pembrin
