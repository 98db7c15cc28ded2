// Holds the frame scripts and the content to each other.

#include <gmock/gmock.h>

#include <set>

#include "game/shell/GameCode.h"
#include "runtime/Player.h"
#include "runtime/services/AssetPack.h"

namespace pembrin {
namespace {

// Moves each clip that has scripts to the frames those scripts name, and looks there for the
// children, labels and sounds that they say they use. The constructor opens the packages and lets
// each one's code fill `classes`. The test then pairs every packaged clip with the scripts under
// its name or its base and hands both to Check. A class name still in `unstaged` at the end had
// scripts but met no clip.
class Binding : public testing::Test {
 protected:
  // The clips join the domain without their code, so that they can be moved to any frame without running it.
  Binding() : player({ApplicationDirectoryOfThisProgram()}, {}) {
    AssetPack pack;
    pack.Initialise();
    for (const auto& [name, code] : GameCode()) {
      auto asset = pack.Open(name);
      if (!asset || !code.defineClasses) continue;
      packages.push_back(Package::Open(asset->ReadAll()));
      player.domain->Join(packages.back(), {});
      classes.package = packages.back().get();
      code.defineClasses(classes);
    }
  }

  // Takes a copy of the scripts, because one entry may serve several clips through their base and
  // is resolved here against a single model.
  void Check(const std::shared_ptr<const ClipModel>& model, ClipScripts scripts) {
    EXPECT_THAT(scripts.Resolve(model.get()), testing::IsEmpty()) << "labels that " << model->name << " lacks";
    const auto clip = Clip::Build(model, player.domain);
    for (const auto& [frame, steps] : scripts.Frames()) {
      SCOPED_TRACE(clip->ClassName() + " at frame " + std::to_string(frame));
      // A frame past the end leaves Check at once, so the clip's later frames go unchecked, but
      // the test goes on to the next clip.
      ASSERT_LE(frame, clip->TotalFrames());
      clip->GotoAndStop(frame);
      for (const auto& step : steps) {
        for (const auto& child : step.uses.children) EXPECT_TRUE(HasChild(*clip, child)) << "no child " << child;
        for (const auto& label : step.uses.labels) EXPECT_TRUE(model->FrameOf(label)) << "no label " << label;
        for (const auto& sound : step.uses.sounds) EXPECT_TRUE(player.domain->FindSound(sound)) << "no sound " << sound;
      }
    }
  }

  // Follows a dotted path one container at a time: "a.b" looks up the container "a" and then "b"
  // within it.
  static bool HasChild(const Container& parent, std::string_view path) {
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos) return parent.Child<DisplayObject>(path) != nullptr;
    const auto* inner = parent.Child<Container>(path.substr(0, dot));
    return inner && HasChild(*inner, path.substr(dot + 1));
  }

  Player player;
  ClassSet classes;
  std::vector<std::shared_ptr<const Package>> packages;
};

TEST_F(Binding, EveryFrameLabelChildSoundAndLineThatAScriptUsesExists) {
  ASSERT_FALSE(classes.scripts.empty());
  std::set<std::string> unstaged;
  for (const auto& entry : classes.scripts) unstaged.insert(entry.first);
  for (const auto& package : packages) {
    for (uint32_t index = 0; index < package->ClipCount(); ++index) {
      const auto model = package->GetClip(index);
      auto found = classes.scripts.find(std::string(model->name));
      // A clip's own name comes before its base.
      if (found == classes.scripts.end()) found = classes.scripts.find(std::string(model->base));
      if (found == classes.scripts.end()) continue;
      unstaged.erase(found->first);
      Check(model, found->second);
    }
  }
  EXPECT_THAT(unstaged, testing::IsEmpty()) << "these classes have scripts but no content";
}

}  // namespace
}  // namespace pembrin
