#pragma once

#include <string>
#include <vector>

#include "runtime/paint/Canvas.h"

namespace pembrin {

/// A grid of captioned pictures of the stage.
class ContactSheet {
 public:
  ContactSheet(int count, int columns, int tileWidth);

  void Add(const Canvas& picture, const std::string& caption);
  const Canvas& GetCanvas() const { return canvas_; }

 private:
  int columns_;
  Point tile_;
  Canvas canvas_;
  int added_ = 0;
};

}  // namespace pembrin
