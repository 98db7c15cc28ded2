#pragma once

#include <set>

#include "pack/art/Paint.h"
#include "pack/source/Content.h"
#include "pack/stage/Look.h"
#include "pack/stage/Pose.h"
#include "pack/stage/SceneGraph.h"

namespace pembrin::pack {

/// Makes the looks of one package from the content, each when it is first asked for.
class Workshop {
 public:
  using LookPtr = std::shared_ptr<const Look>;

  Workshop(const Content& content, std::string package, std::filesystem::path sounds)
      : content(content), library(std::move(package), sounds), sounds_(std::move(sounds)) {}

  /// The look that an actor's `is`, `text`, `box` and so on describe.
  LookPtr LookOf(const Data& description);
  /// Compiles a clip, given by name or written in place, with a template's parameters.
  LookPtr ClipLook(const Data& clip, const Data& with);
  /// By name or written in place.
  std::shared_ptr<const Pose> PoseOf(const Data& pose);
  /// A one-frame clip that is nothing but a hit area, with what it is to show beneath.
  Symbol HitClip(format::ClipT clip, Rect area, const Look* shown = nullptr);

  /// A clip's definition with its parameters filled in and all that it inherits.
  Data Definition(const Data& clip, const Data& with) const;
  const std::filesystem::path& Sounds() const { return sounds_; }

  /// Fails unless what was written at `place` may go into this package: it lies in the folders of the package's entry
  /// in packages.yaml, which is packed as one, or in those that no entry claims, so that a change elsewhere never needs
  /// this package packed again.
  void CheckReach(const Place& place, const Data& name) const;

  const Content& content;
  Library library;
  SceneGraph graph;
  /// The names of the game's scene code, or null where they are not known.
  const std::set<std::string, std::less<>>* sceneCode = nullptr;

 private:
  Look Make(const Data& description);
  Look NamedLook(const Data& description);
  Look DrawingLook(const Sheets::Drawing& drawing, const Data& description);
  Look PersonLook(const Data& description);
  Look TextLook(const Data& description);
  Look BoxLook(const Data& description);
  Tint TintOf(const Data& description) const;

  std::map<std::string, LookPtr> looks_;
  std::set<std::string> inTheMaking_;
  std::map<std::string, std::shared_ptr<const Pose>> poses_;
  std::filesystem::path sounds_;
};

/// [w, h] around the origin, or [x, y, w, h].
Rect BoxOf(const Data& box);

}  // namespace pembrin::pack
