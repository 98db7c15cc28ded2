#pragma once

#include "pack/source/Data.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace pembrin::pack {

/// SVG elements that stand by themselves: nothing in them refers to anything outside.
struct Picture {
  std::string svg;
  Rect extent;            ///< the opaque rectangle that it begins with, if it does
  bool lettered = false;  ///< it has words on it, and must not be mirrored by accident
  std::string words;      ///< what they say, in the order written, of those that show
  double letterSize = 0;  ///< the largest of their font sizes, in the drawing's coordinates
};

/// The drawings of all SVG files: one for each top-level group with an id.
class Sheets {
 public:
  struct Drawing {
    const tinyxml2::XMLElement* element;
    Place place;
  };

  void Read(const std::filesystem::path& root, const std::string& file);

  /// The drawing that a name means where it is written, or null. With `near`, only one in scope counts.
  const Drawing* Find(const std::string& name, const Place& from, bool near = false) const;
  const Drawing& Get(const std::string& name, const Place& from) const;

  /// With uses drawn out, words set in outlines, and no element that would make librsvg paint into a layer.
  Picture Flatten(const Drawing& drawing) const;

 private:
  std::vector<std::shared_ptr<tinyxml2::XMLDocument>> documents_;
  std::multimap<std::string, Drawing> drawings_;
};

}  // namespace pembrin::pack
