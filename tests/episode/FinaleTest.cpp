// The finale's launch from the menu and by itself: its two packages, and its one controller over the scenes of both.

#include "episode/TrialFixture.h"
#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/Zun/ZunMain.h"
#include "game/shell/MainZun.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The class of each child of the controller, bottom to top; a text field by its name.
std::vector<std::string> Layers() {
  std::vector<std::string> layers;
  for (const auto& child : ZunMain::instance->Children()) {
    const Clip* clip = child->AsClip();
    layers.emplace_back(clip ? std::string(clip->ClassName()) : child->name);
  }
  return layers;
}

// The real content.
class Finale : public GameFixture {};

TEST_F(Finale, ALaunchWaitsForBothPackagesAndOpensTheHubAtTheStartUpRate) {
  WriteSave("main.sav", {"u_5", "1_1", "s_5"});
  BootToMenu();
  game->GetPlayer().stage->frameRate = 30;  // as another episode may leave it
  game->Tap("playbutt");
  game->Wait(99'000 - game->GetPlayer().clock.Now());
  EXPECT_TRUE(game->Find("{menu_MainMenu}")) << "held until the second package has come";
  game->Wait(2'000);

  ASSERT_TRUE(ZunMain::instance && ZunMain::instance->GetStage());
  const SceneTable& table = ZunMain::instance->Scenes();
  EXPECT_THAT(Layers(), ElementsAre(table.at("ZunHub"), "subsTarget", table.at("VostleBar")));
  EXPECT_EQ(game->GetPlayer().stage->frameRate, 24);
  EXPECT_THAT(game->TakeLog(), Contains("Going to ZunHub"));
}

// A scene in each package: the hub's pick leads to one in the second, whose fail retries the pick.
constexpr const char* Episode = R"(
episode:
  code: zun
  rate: 24
  intro: ZunHub
  first: ZunHub
  fail-screen: ZunFailScreen
  saves: [fails, total, paths]
  buttons:
    menu: {is: round-button, with: {icon: icon-menu}}
)";

constexpr const char* Stagings = R"(
Zun_0_Hub:
  key: ZunHub
  frames: 10
  labels: {pick: 10}
  beats:
    pick: {choice: {options: {far: [coin, Far, ZunFar]}}}
Zun_0_Failscreen:
  key: ZunFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true}}
  beats: {1: {retry-button: retry}, 2: {stop: true}}
)";

constexpr const char* Far = R"(
tables:
  zun-fails:
    h1_far: {title: Far, remark: Too far.}
Zun_H1_Far:
  key: ZunFar
  frames: 10
  beats:
    9: {fail: [h1_far, pick]}
    10: {stop: true}
)";

// The first package started as the app, with the second beside it under its own name there.
class FinaleAlone : public TrialFixture {
 protected:
  FinaleAlone() {
    WriteTrial("zun", Episode, Stagings, {{"far.yaml", Far}},
               "packages: {Asset2: {asset: true, folders: [zun], parts: {Asset3: [zun/late]}}}");
    UseOwnApplicationDirectory();
    for (const char* package : {"Asset2.movie", "Asset3.movie"}) {
      std::filesystem::remove(options.applicationDirectory / "assets" / package);
      std::filesystem::copy_file(out.path / "assets" / package, options.applicationDirectory / "assets" / package);
    }
    Beside("assets/Asset3.movie");
    options.app = "Asset2";
  }

  /// What the second package's name beside the first leads to; nothing for none.
  void Beside(const std::string& file) const {
    const auto second = options.applicationDirectory / (std::string(MainZun::SecondPackage) + ".movie");
    std::filesystem::remove(second);
    if (!file.empty()) std::filesystem::create_symlink(file, second);
  }
};

TEST_F(FinaleAlone, OpensTheHubWithTheScenesOfBothPackagesAndOpensItAgainForTheMenu) {
  Boot();
  game->Step();
  EXPECT_THAT(game->TakeLog(), IsSupersetOf({"starting zun (external)", "Going to ZunHub"}));
  ASSERT_TRUE(game->Find("{Zun_0_Hub}"));
  EXPECT_TRUE(AchMain::instance);
  EXPECT_FALSE(BiosMain::instance);

  // The pick crosses into the second package, and its fail is kept.
  game->Until("far");
  game->Tap("far");
  game->Until("retry");
  EXPECT_EQ(ZunMain::instance->uniqueFailCount, 1);
  game->Tap("retry");
  game->Until("{Zun_0_Hub}");

  ZunMain* first = &*ZunMain::instance;
  Do([&] { first->GotoMainMenu(); });
  game->Step();
  EXPECT_THAT(game->TakeLog(), Contains("starting zun (external)"));
  EXPECT_TRUE(game->Find("{Zun_0_Hub}"));
  EXPECT_NE(&*ZunMain::instance, first);
  EXPECT_EQ(ZunMain::instance->uniqueFailCount, 1) << "read back from its save";
}

TEST_F(FinaleAlone, DoesNotStartWithoutItsSecondPackage) {
  Beside("");
  Boot();
  game->Step(3);
  EXPECT_THAT(game->TakeLog(), Contains("cannot start zun: PembrinZun2.movie is missing"));
  EXPECT_FALSE(ZunMain::instance);

  installation.Write("app/PembrinZun2.movie", "rubbish");
  Boot();
  game->Step(3);
  EXPECT_THAT(game->TakeLog(), Contains("cannot start zun: PembrinZun2.movie is damaged"));
  EXPECT_FALSE(ZunMain::instance);
}

}  // namespace
}  // namespace pembrin
