#pragma once

#include <unordered_map>

#include "pack/source/Data.h"
#include "package_generated.h"

namespace pembrin::pack {

struct Symbol {
  format::Kind kind = format::Kind::Group;
  uint32_t index = 0;
  Rect bounds;

  bool operator==(const Symbol& other) const { return kind == other.kind && index == other.index; }
};

/// A package in the making. What is added twice is stored once.
class Library {
 public:
  /// `sounds` is the folder of rendered sounds.
  Library(std::string name, std::filesystem::path sounds);

  /// `svg` is any run of SVG elements.
  Symbol AddDrawing(const std::string& svg, Rect opaque, const Place& place);
  Symbol AddPanel(Rect box, double radius, uint32_t color, double opacity);
  Symbol AddText(format::TextT text);
  Symbol AddClip(format::ClipT clip, Rect bounds);
  uint32_t AddSound(const Data& name);
  void AddTally(format::TallyT tally) {
    package_.tallies.push_back(std::make_unique<format::TallyT>(std::move(tally)));
  }
  void AddEpisode(format::EpisodeT episode) {
    package_.episodes.push_back(std::make_unique<format::EpisodeT>(std::move(episode)));
  }

  const std::string& Name() const { return package_.name; }

  /// Takes in what another library of the same package holds: drawings, panels and sounds that both have are kept
  /// once, and the other's clips come after this one's.
  void Merge(Library&& other);

  /// The whole file.
  std::vector<uint8_t> Finish() const;

 private:
  std::filesystem::path soundFolder_;
  format::PackageT package_;
  std::unordered_map<std::string, Symbol> drawings_;
  std::map<std::array<double, 7>, Symbol> panels_;
  std::map<std::string, uint32_t> sounds_;
  std::map<std::string, uint32_t> clipsByBytes_, textsByBytes_;  ///< of those merged so far
};

inline std::unique_ptr<format::Box> ToBox(const Rect& r) {
  return std::make_unique<format::Box>(r.x, r.y, r.width, r.height);
}

}  // namespace pembrin::pack
