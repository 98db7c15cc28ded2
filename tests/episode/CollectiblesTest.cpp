#include "episode/EpisodeFixture.h"

namespace pembrin {
namespace {

using testing::Contains;

class Collectibles : public EpisodeFixture {
 protected:
  // Restarting the intro first clears the clip placed before, so one point, 400 by 300, serves
  // every call.
  void Place(EpisodeMain& main, const std::string& clipClass, const std::string& name) const {
    game->Start(main.episode.intro);
    Do([&] {
      const auto clip = game->GetPlayer().domain->NewClip(clipClass);
      clip->name = name;
      clip->SetPosition(400, 300);
      main.AddChild(clip);
    });
  }
};

// Three donuts are saved, so nrgdonut is the fourth and opdonut_6 the fifth. The already saved
// ventd1 stays visible and raises no pop-up.
TEST_F(Collectibles, ADonutIsCollectedOnceAndTheFifthWins) {
  WriteSave("hix.sav", {"d_ventd1", "d_ventd2", "d_ventd3"});
  auto& main = Open<HixMain>("hix");
  Place(main, "MeetingScene/donut1_11", "ventd1");
  game->Tap(Point{400, 300});
  EXPECT_TRUE(game->Require("ventd1").visible);
  EXPECT_FALSE(game->Find("{donutGet}"));

  Place(main, "MeetingScene/donut2_9", "nrgdonut");
  game->Tap(Point{400, 300});
  EXPECT_FALSE(game->Require("nrgdonut").visible);
  EXPECT_THAT(ReadSave("hix.sav"), Contains("d_nrgdonut"));
  EXPECT_FALSE(Won("hix_donuts"));

  Place(main, "OpacitatorScene/DonutBoxHit_40", "opdonut_6");
  EXPECT_EQ(game->Require("{donutGet}").GetPose().position.y, 285) << "the pop-up outlasts its scene";
  game->Step(41);
  EXPECT_FALSE(game->Find("{donutGet}"));
  game->Tap("opdonut_6");
  EXPECT_TRUE(Won("hix_donuts"));
}

TEST_F(Collectibles, APaintingIsCollectedOnceAndTheThirtiethWins) {
  Records collected;
  // Twenty-nine records, so p_kek is number 30, as the unlocker's num shows.
  for (int index = 0; index < 29; ++index) collected.push_back("pa_" + std::to_string(index));
  WriteSave("nym.sav", collected);
  auto& main = Open<NymMain>("nym");
  PackageBuilder package;
  package.Clip("Painting", {.frames = 2, .placements = {{package.Panel({0, 0, 90, 90})}}});
  game->GetPlayer().domain->Join(Package::Open(package.File()), {});

  Place(main, "Painting", "p_kek");
  game->GetPlayer().pointer.Press(game->PointOn("p_kek"));
  EXPECT_EQ(Frame("p_kek"), 2);
  EXPECT_EQ(Frame("{PaintingUnlocker}.num"), 30);
  EXPECT_TRUE(Won("nym_paintings"));
  EXPECT_THAT(ReadSave("nym.sav"), Contains("pa_p_kek"));

  game->Step(60);
  Place(main, "Painting", "p_kek");
  // Placed again, a collected painting shows frame 2 before it is tapped.
  EXPECT_EQ(Frame("p_kek"), 2);
  game->Tap("p_kek");
  EXPECT_EQ(Frame("{PaintingUnlocker}"), 49);
}

}  // namespace
}  // namespace pembrin
