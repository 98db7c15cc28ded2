#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace pembrin::format {

/// A text set in outlines. The packer and the runtime both use it, so that what fits at build time fits in the game.
struct Lettering {
  struct Style {
    std::string font = "League Spartan";
    double size = 24;
    bool bold = false;
    double align = 0;  ///< 0 left, 0.5 centred, 1 right
    double width = 0;  ///< of the column that `align` and `wrap` refer to
    bool wrap = false;
  };

  /// The origin is the top left corner of the column.
  static Lettering Set(const std::string& text, const Style& style);

  std::shared_ptr<cairo_path_t> outline;
  double width = 0;  ///< of the longest line
  double height = 0;
  double baseline = 0;  ///< of the first line
  double middle = 0;    ///< halfway between the top of the first line's capitals and the last baseline
};

}  // namespace pembrin::format
