#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/package/ClipModel.h"
#include "runtime/package/Drawing.h"
#include "runtime/package/Sound.h"
#include "runtime/storage/Contents.h"

namespace pembrin {

namespace format {
struct Package;
}

/// A place of an episode's map. Its texts point into the package.
struct MapPlaceModel {
  std::string_view id, path, node, counter, position, key;
  std::vector<std::string_view> failwords;
};

/// Things hidden in an episode's scenes. Its texts point into the package.
struct CollectionModel {
  std::string_view name, tag, achievement, popUp;
  int count, takenFrame, rest;
  bool pressDown, resident, playsOn;
  double x, y;
  std::string_view logOffered, logTaken, logCollected;
};

/// What a package tells of one episode whose scenes it holds. Its texts point into the package.
struct EpisodeModel {
  using Entries = std::vector<std::pair<std::string_view, std::string_view>>;

  std::string_view code;
  double rate;  ///< 0 leaves the rate as it is
  double scale;
  std::string_view intro, first, failScreen, map, firstPlace;
  double subtitleWidth, subtitleHeight;
  bool logsScenes, unlocksOnLeaving, retrySilences;
  Entries buttons;  ///< name to map, menu, achievements or bios
  Entries endings;  ///< path letter to the stage that its ending stores
  Entries scenes;   ///< scene key to clip class
  Entries labels;   ///< choice label to the scene key of the clip that holds it
  std::vector<std::string_view> fails;
  std::vector<CollectionModel> collections;
  std::string_view mapName, mapBackground, mapCaptions;
  bool mapFollows;
  std::vector<MapPlaceModel> places;
};

/// How many achievements and bios an episode has.
struct TallyModel {
  std::string_view code;
  int achievements, bios;
};

/// A movie package, read in place. Whatever it hands out keeps it alive.
class Package : public std::enable_shared_from_this<Package> {
 public:
  /// Null when the file is cut, corrupted or no package.
  static std::shared_ptr<const Package> Open(Contents file);

  std::string_view Name() const;
  uint32_t ClipCount() const { return uint32_t(clips_.size()); }
  std::string_view ClipName(uint32_t index) const;
  std::shared_ptr<const ClipModel> GetClip(uint32_t index) const;
  uint32_t SoundCount() const { return uint32_t(sounds_.size()); }
  std::shared_ptr<const Sound> GetSound(uint32_t index) const { return {shared_from_this(), &sounds_[index]}; }
  const std::vector<EpisodeModel>& Episodes() const { return episodes_; }
  const std::vector<TallyModel>& Tallies() const { return tallies_; }
  /// The drawing, panel or text that a placement shows.
  std::shared_ptr<Artwork> NewArtwork(const PlacementModel& placement) const;

 private:
  Package(Contents file, const format::Package& data);
  std::shared_ptr<const Drawing> GetDrawing(uint32_t index) const;

  Contents file_;
  const format::Package& data_;
  /// Kept apart from the file, where they lie among the sounds' bytes, which are left unread until a sound plays.
  std::vector<std::string> soundNames_;
  std::vector<Sound> sounds_;
  std::vector<EpisodeModel> episodes_;
  std::vector<TallyModel> tallies_;
  mutable std::vector<std::unique_ptr<const ClipModel>> clips_;  ///< made on first use
  mutable std::vector<std::weak_ptr<const Drawing>> drawings_;
  /// Keeps the drawings shown last parsed, and lets the others go, so that memory does not grow with every scene seen.
  mutable std::vector<std::shared_ptr<const Drawing>> recent_;
  mutable size_t nextRecent_ = 0;
};

}  // namespace pembrin
