#pragma once

#include "runtime/display/Artwork.h"
#include "runtime/package/ClipModel.h"
#include "runtime/package/Drawing.h"
#include "runtime/package/Sound.h"
#include "runtime/storage/Contents.h"

namespace pembrin {

namespace format {
struct Package;
struct EpisodeT;
}  // namespace format

/// How many achievements and bios an episode has.
struct TallyModel {
  std::string_view code;
  int achievements, bios, fails;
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
  /// What the package tells of each episode whose scenes it holds, as it was packed.
  const std::vector<std::shared_ptr<const format::EpisodeT>>& Episodes() const { return episodes_; }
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
  std::vector<std::shared_ptr<const format::EpisodeT>> episodes_;
  std::vector<TallyModel> tallies_;
  mutable std::vector<std::unique_ptr<const ClipModel>> clips_;  ///< made on first use
  mutable std::vector<std::weak_ptr<const Drawing>> drawings_;
  /// Keeps the drawings shown last parsed, and lets the others go, so that memory does not grow with every scene seen.
  mutable std::vector<std::shared_ptr<const Drawing>> recent_;
  mutable size_t nextRecent_ = 0;
};

}  // namespace pembrin
