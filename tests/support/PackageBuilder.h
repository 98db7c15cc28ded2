#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "format/Geometry.h"
#include "package_generated.h"
#include "runtime/base/Bytes.h"

namespace pembrin {

/// Makes a small movie package in memory.
class PackageBuilder {
 public:
  struct Symbol {
    format::Kind kind = format::Kind::Group;
    uint32_t index = 0;
  };
  struct Placement {
    Symbol symbol;
    std::string name;
    int first = 1;
    int last = 0;  ///< 0 for the clip's last frame
    Point at;
    std::optional<Point> to;  ///< reached evenly, on its last frame
    int group = -1;
    bool touchable = true;
  };
  struct Cue {
    uint32_t sound = 0;
    int first = 1;
    int loopsUntil = 0;  ///< 0 for an effect
  };
  struct Sketch {
    int frames = 1;
    std::vector<Placement> placements;
    std::map<std::string, int> labels;
    std::vector<Cue> cues;
    bool stopped = false;
    bool button = false;
  };

  explicit PackageBuilder(std::string name = "fixture") { data.name = std::move(name); }

  Symbol Panel(Rect box, uint32_t color = 0xffffff, double opacity = 1);
  /// `shapes` is SVG, without the element around it.
  Symbol Drawing(Rect bounds, const std::string& shapes);
  Symbol Text(const std::string& text, Rect box);
  Symbol Clip(const std::string& name, const Sketch& sketch);
  uint32_t Sound(const std::string& name, double milliseconds);

  Bytes Buffer() const;
  Bytes File() const;

  format::PackageT data;
};

}  // namespace pembrin
