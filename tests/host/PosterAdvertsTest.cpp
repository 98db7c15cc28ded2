/*
 * Runs fails with PosterAdverts as the advert service and counts the posters in the overlay above
 * the stage. The service and its key go into the device before the launch, since the game finds
 * them there.
 */
#include "host/PosterAdverts.h"

#include "game/Kez/KezMain.h"
#include "porting/BuildSettings.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::StartsWith;

class Posters : public GameFixture {
 protected:
  void LaunchWithKey(const std::string& key) {
    // The key is captured by value, because the options keep this function after the parameter is
    // gone.
    options.adjustDevice = [key](Device& device) {
      device.services.Provide<AdvertService>(std::make_shared<PosterAdverts>());
      device.services.Provide(std::make_shared<BuildSettings>(BuildSettings{key}));
    };
    Launch(MenuModel::UnlockedKez);
    game->Step();
  }

  // Gives the number of posters on show afterwards.
  int Fail() {
    game->GetPlayer().Run([] {
      KezMain::instance->StartScene("kez_main");
      KezMain::instance->ShowFail("kez_shovel");
    });
    game->Step();
    return game->GetPlayer().overlay->ChildCount();
  }
};

TEST_F(Posters, EverySecondFailShowsOneWhichTakesOneTapAnywhereAndNothingBeneathItDoes) {
  LaunchWithKey("123456789");
  int tapsOnTheGame = 0;
  game->GetPlayer().stage->On(Event::Click, "count", [&] { ++tapsOnTheGame; });
  // The points lie near opposite corners. The second round also shows that the count of fails
  // starts over after a poster.
  for (const Point point : {Point{2, 2}, Point{1278, 718}}) {
    EXPECT_EQ(Fail(), 0);
    EXPECT_EQ(Fail(), 1);
    game->Tap(point);
    game->Step();
    EXPECT_EQ(game->GetPlayer().overlay->ChildCount(), 0);
  }
  EXPECT_EQ(tapsOnTheGame, 0);
  EXPECT_THAT(game->TakeLog(), Contains(StartsWith("bannerLoadFailed: ")));
}

TEST_F(Posters, WithAnEmptyKeyNoneShows) {
  LaunchWithKey("");
  // Counts cannot be negative, so a sum of 0 means none after either fail.
  EXPECT_EQ(Fail() + Fail(), 0);
  EXPECT_THAT(game->TakeLog(), Contains(StartsWith("interstitialShowFailed: ")));
}

}  // namespace
}  // namespace pembrin
