// An episode over two packages, as the finale is: the shell loads "Asset2" and then "Asset3", and the scenes of each
// join the one scene table as it loads. Keys, options and retries cross from one package to the other.

#include <fmt/core.h>

#include "episode/TrialFixture.h"
#include "game/scenes/EpisodeClasses.h"

namespace pembrin {
namespace {

constexpr const char* Episode = R"(
episode:
  code: zun
  rate: 24
  intro: ZunIntro
  first: pick
  fail-screen: ZunFailScreen
  saves: [fails, total, paths]
  buttons:
    menu: {is: round-button, with: {icon: icon-menu}}
)";

// A scene that raises its fail and retries the intro's choice.
std::string Failing(const std::string& name, const std::string& fail) {
  return fmt::format(R"(
tables:
  zun-fails:
    zun_{1}: {{title: {0}, remark: Gone.}}
Zun_{0}:
  key: Zun{0}
  frames: 10
  beats:
    1: {{path: [a, 2]}}
    9: {{fail: [zun_{1}, pick]}}
    10: {{stop: true}}
)",
                     name, fail);
}

// The intro's choice leads to a scene of each package; each one's fail retries the choice in the first. The fail
// screen is a retry button.
const std::string Stagings = Failing("Near", "near") + R"(
Zun_Intro:
  key: ZunIntro
  frames: 10
  labels: {pick: 10}
  beats:
    pick: {choice: {options: {near: [coin, Near, ZunNear], far: [coin, Far, ZunFar]}}}
Zun_FailScreen:
  key: ZunFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true}}
  beats: {1: {retry-button: retry}, 2: {stop: true}}
)";

class SplitEpisode : public TrialFixture {
 protected:
  /// In the shell's two late packages, or all but nothing in the first; from the menu's last slot.
  void Pack(bool split) {
    const std::string second = split ? "zun/late" : "zun/none";
    WriteTrial("zun", Episode, Stagings, {{"far.yaml", Failing("Far", "far")}},
               "packages: {Asset2: {asset: true, folders: [zun], parts: {Asset3: [" + second + "]}}}");
    BootTrial("zun", {"u_5", "1_1", "s_5"});
  }

  bool Knows(const std::string& key) const {
    const StagedEpisode* staged = StagedEpisodes::Find("zun");
    return staged && staged->scenes.contains(key);
  }

  static std::string Shown() {
    return std::string(EpisodeClassOf("zun")->instance()->Children().front()->AsClip()->ClassName());
  }

  /// Both ways round the choice of a launch held until both packages have come, with a fail and its retry each.
  std::vector<std::string> Play() {
    std::vector<std::string> seen;
    for (const char* option : {"far", "near"}) {
      game->Until("near");
      game->Tap(option);
      game->Until("retry");
      seen.push_back(Shown());
      game->Tap("retry");
      game->Step();
      seen.push_back(Shown());
    }
    return seen;
  }
};

TEST_F(SplitEpisode, PlaysAsInOnePackageAndEachPackagesScenesJoinAsItLoads) {
  Pack(false);
  game->Tap("prevbg.playbutt");
  game->Wait(101'000);
  const auto whole = Play();
  EXPECT_THAT(whole, testing::ElementsAre("Zun_Far", "Zun_Intro", "Zun_Near", "Zun_Intro"));

  Pack(true);
  game->Tap("prevbg.playbutt");
  game->Wait(61'000);
  EXPECT_TRUE(Knows("ZunIntro"));
  EXPECT_FALSE(Knows("ZunFar")) << "the second package is still to come";
  EXPECT_FALSE(game->GetPlayer().domain->FindClip("Zun_Far"));
  game->Wait(40'000);
  EXPECT_TRUE(Knows("ZunFar"));
  EXPECT_EQ(Play(), whole);
  // Its save file, named by its code, in the order that its settings give, after both plays.
  EXPECT_THAT(ReadSave("zun.sav"), testing::ElementsAre("f_zun_far", "f_zun_near", "tfc4", "p_a=2"));
}

}  // namespace
}  // namespace pembrin
