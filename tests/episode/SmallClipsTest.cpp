// The small clips in the pictures of the finale's later paths: what each holds still, shows, or lets through.

#include "game/common/MenuModel.h"
#include "runtime/Player.h"
#include "runtime/display/Pointer.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

class SmallClips : public GameFixture {
 protected:
  void SetUp() override {
    Launch(MenuModel::UnlockedZun, false);
    game->Wait(101'000);
    game->Until("{Zun_0_Hub}");
  }

  /// On the stage, over the hub, and played for so many frames.
  Clip& Show(const char* clipClass, int frames) {
    const auto clip = game->GetPlayer().domain->NewClip(clipClass);
    EXPECT_TRUE(clip) << clipClass;
    clip->SetPosition(640, 360);
    game->GetPlayer().Run([&] { game->GetPlayer().stage->AddChild(clip); });
    game->Step(frames);
    return *clip;
  }
};

TEST_F(SmallClips, PembrinShowsHimselfAsHeIsInTheEpisodeBeingPlayed) {
  EXPECT_EQ(Show("crip/pembrin_25", 3).CurrentLabel(), "zun");
}

TEST_F(SmallClips, TheRubbersAndTheClockHoldStillWithWhatTheyHold) {
  struct Case {
    const char* clip;
    const char* child;
    int frames;
    int rests;
  };
  for (const Case& each : {Case{"bgalde/eraseyoucopy_77", "ball", 30, 1}, Case{"bgalde/eraseyou_76", "ball", 70, 54},
                           Case{"fmj/wakeycopy_7", "cr", 280, 260}}) {
    Clip& clip = Show(each.clip, each.frames);
    EXPECT_EQ(clip.CurrentFrame(), each.rests) << each.clip;
    EXPECT_FALSE(clip.Playing()) << each.clip;
    const Clip* child = clip.Child(each.child);
    ASSERT_TRUE(child) << each.clip;
    EXPECT_FALSE(child->Playing()) << each.clip;
  }
}

TEST_F(SmallClips, APressGoesThroughTheFernToWhatLiesBeneath) {
  Clip& fern = Show("Zun_P4_Nuke/fern1_27", 2);
  for (const DisplayObject* hit = HitTest(*game->GetPlayer().stage, {640, 300}); hit; hit = hit->Parent()) {
    EXPECT_NE(hit, &fern);
  }
}

}  // namespace
}  // namespace pembrin
