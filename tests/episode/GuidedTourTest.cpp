// The finale's guided tour of path P's machine room: its endless cycle of stages, and the tap that lets him out.

#include <set>

#include "game/Zun/ZunMain.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

constexpr int TourFrame = 366;

class GuidedTour : public GameFixture {
 protected:
  void SetUp() override {
    Launch(MenuModel::UnlockedZun, false);
    game->Wait(101'000);
    game->Until("{Zun_0_Hub}");
  }

  Clip& Scene() { return ClipAt("{Zun_P3_Walkthrough}"); }

  /// Starts the tour and waits for it to begin.
  void Enter() {
    game->Start("ZunWalkthrough");
    game->Until("{Zun_P3_Walkthrough}", TourFrame);
  }

  /// What the tour lays over the scene, bottom to top: the picture, if any, and the track.
  std::vector<std::string> Layers() {
    std::vector<std::string> layers;
    for (const auto& child : Scene().Children()) {
      const std::string name = child->ClassName();
      if (name.starts_with("vis") || name.starts_with("voice")) layers.push_back(name);
    }
    return layers;
  }

  /// Plays until the track changes; the layers then.
  std::vector<std::string> NextStage() {
    const std::vector<std::string> now = Layers();
    for (int frame = 0; frame < 300 && Layers() == now; ++frame) game->Step();
    return Layers();
  }

  bool Won() const {
    return std::ranges::any_of(ReadSave("ach.sav"),
                               [](const std::string& id) { return id.ends_with("zun_walkthrough"); });
  }

  /// Taps the top of the tour and plays the run out; the time that the fail screen shows.
  std::string TapOut(const std::string& target) {
    game->Tap(target);
    return RunOut();
  }

  std::string RunOut() {
    EXPECT_GE(Scene().CurrentFrame(), 700) << "in its run from \"fail\"";
    game->Until("{Zun_P3_Walkthrough}", 743);
    game->Step(130);
    return Text("totaltime");
  }
};

// Skip, comment, skip, random, skip, final, intro, and round again; every stage but the skips has a picture, and the
// last is always the Great Sweeper whole.
TEST_F(GuidedTour, PlaysItsStagesInTheirCycleForEverOverPicturesThatDoNotRepeatInAPass) {
  Enter();
  EXPECT_THAT(Layers(), ElementsAreArray({"vis_skips"}));
  const std::vector<std::string> cycle{"voice_comment", "vis_skips",   "voice_random", "vis_skips",
                                       "voice_final",   "voice_intro", "vis_skips"};
  std::vector<std::string> pictures;
  for (int round = 0; round < 2; ++round) {
    for (const std::string& track : cycle) {
      const std::vector<std::string> layers = NextStage();
      ASSERT_FALSE(layers.empty());
      EXPECT_EQ(layers.back(), track) << "round " << round;
      if (track == "vis_skips") {
        EXPECT_EQ(layers.size(), 1) << "a skip takes the picture away";
      } else {
        ASSERT_EQ(layers.size(), 2) << track;
        if (track == "voice_final") {
          EXPECT_EQ(layers.front(), "vis2_tank1");
        } else {
          pictures.push_back(layers.front());
        }
      }
    }
  }
  EXPECT_EQ(pictures.size(), 6);
  EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), 6) << "six draws, six pictures";

  // The clock counts its frames and the skips after the guide, and shows them as a stopwatch does.
  const std::string shown = Text("tourclock.timertext");
  EXPECT_THAT(shown, testing::MatchesRegex("[0-9]+:[0-9][0-9]"));
  EXPECT_NE(shown, "0:00");
}

TEST_F(GuidedTour, ATapOnItsSkipLetsHimOutAndWithinTwentySecondsWinsTheAchievement) {
  Enter();
  const std::string seconds = TapOut("{vis_skips}");
  EXPECT_LT(std::stod(seconds), 20);
  EXPECT_GT(std::stod(seconds), 743.0 / 24 - 366.0 / 24);
  EXPECT_TRUE(Won());
  EXPECT_EQ(ZunMain::instance->uniqueFailCount, 1);
  EXPECT_THAT(ReadSave("zun.sav"), Contains("f_p3_walkthrough"));
  EXPECT_TRUE(Layers().empty()) << "nothing of the tour goes on";
}

TEST_F(GuidedTour, TimeInTheBackgroundDoesNotCount) {
  Enter();
  game->GetPlayer().SetActive(false);
  game->Wait(60'000);
  game->GetPlayer().SetActive(true);
  EXPECT_LT(std::stod(TapOut("{vis_skips}")), 20);
  EXPECT_TRUE(Won());
}

// A tap on the picture clears the guide's line at once; a tap on the guide leaves it up until the run's end.
TEST_F(GuidedTour, ALaterTapIsTooSlowForTheAchievementAndClearsTheLineOnlyFromThePicture) {
  for (const bool onPicture : {true, false}) {
    Enter();
    for (int stage = 0; stage < 3; ++stage) NextStage();  // to the aside, after the comment and its skip
    game->Step(30);
    const std::vector<std::string> layers = Layers();
    ASSERT_EQ(layers.size(), 2);
    ASSERT_NE(Text("subsTarget"), "");
    game->Tap("{" + (onPicture ? layers.front() : layers.back()) + "}");
    EXPECT_EQ(Text("subsTarget").empty(), onPicture) << onPicture;
    EXPECT_GE(std::stod(RunOut()), 20);
    EXPECT_EQ(Text("subsTarget"), "");
    EXPECT_FALSE(Won());
    game->Start("ZunHub");
  }
}

}  // namespace
}  // namespace pembrin
