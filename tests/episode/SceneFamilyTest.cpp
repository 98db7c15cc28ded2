/*
 * Plays one short path through the patterns that scenes share: an intro with a choice, a fail, a
 * timed choice, a transition and an ending. The stagings fill in each pattern's frames, options
 * and stages, and the fixture packs them before each test. An option leads by key to the next
 * scene, a fail brings up the screen whose button starts the retry, and the stage of path a rises
 * from 2 to 4 on the way. The tests follow that chain and check the frames on which things appear,
 * stop or leave.
 */
#include "episode/TrialFixture.h"
#include "game/Wyl/WylMain.h"

namespace pembrin {
namespace {

// The first scene is given as tower, which is not a key but the label that the intro puts on its
// choice at frame 40. The retry of the fail names the same label.
constexpr const char* Episode = R"(
episode:
  code: wyl
  rate: 24
  intro: FamIntro
  first: tower
  fail-screen: FamFailScreen
  buttons:
    menu: {is: round-button, with: {icon: icon-menu}}
    map: {is: round-button, with: {icon: icon-map}}
)";

// A path of one scene of each kind of the family, each as short as its pattern allows.
constexpr const char* Stagings = R"(
lines:
  fam_hello: ["Hello.", "你好。"]
tables:
  wyl-fails:
    fam_drop: {title: Drop, remark: Dropped.}
    fam_timed: {title: Late, remark: Late.}

Fam_Intro:
  key: FamIntro
  frames: 40
  like: path-intro
  with: {label: tower, at: 40, skip: 5, path: a, options: {go: [crate, Go, FamTimed], drop: [crate, Drop, FamFail]}}
  beats:
    10: {cue: fam_hello}

fam-spin: {frames: 4, cast: {blade: {box: [80, 10]}}}
fam-heli:
  frames: 5
  stopped: true
  labels: {pasted: 5}
  cast: {body: {box: [100, 40]}, blades: {is: fam-spin, at: [0, -30]}}

Fam_Fail:
  key: FamFail
  like: path-fail
  with: {last: 10, word: fam_drop, retry: tower}
  cast: {heli: {is: fam-heli, at: [600, 300]}}
  beats:
    10: {stop-children: [{heli: pasted}, heli.blades]}

Fam_Timed:
  key: FamTimed
  like: path-timed
  with: {window: 5, end: 20, path: a, stage: 3, options: {hop: [crate, Hop, FamOn]}, timeout: fam_timed, retry: FamTimed}

Fam_On:
  key: FamOn
  like: path-transition
  with: {last: 5, next: FamEnd}

Fam_End:
  key: FamEnd
  like: path-ending
  with: {from: 2, unlock: 8, buttons: 10, last: 30, path: a, stage: 4, achievement: zun_aending, title: Fam, lines: [Fin]}

FamFailScreen:
  key: FamFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true, at: [600, 500]}}
  beats:
    1: {retry-button: retry}
    2: {stop: true}
)";

class SceneFamily : public TrialFixture {
 protected:
  SceneFamily() { PackTrial("wyl", Episode, Stagings, {}); }

  WylMain& Play(const std::string& key) { return PlayTrial<WylMain>("wyl", key); }
  bool Stopped(std::string_view scene) const { return !ClipAt(scene).Playing(); }
};

TEST_F(SceneFamily, TheIntrosSkipEmptiesTheLineAndStopsOnTheChoiceWhichAFailsRetryStartsAgain) {
  WylMain& main = Play("FamIntro");
  // The line was cued on frame 10, so it is up when the skip is tapped and the test can see it
  // emptied.
  game->Until("{Fam_Intro}", 12);
  EXPECT_EQ(Text("subsTarget"), "你好。");
  game->Tap("skipbutton");
  EXPECT_EQ(Frame("{Fam_Intro}"), 40);
  EXPECT_TRUE(Stopped("{Fam_Intro}"));
  EXPECT_EQ(Text("subsTarget"), "");
  // Reaching the choice stores stage 2 for the path, also when the lead-in was skipped.
  EXPECT_EQ(main.GetPath("a"), 2);

  game->Tap("drop");
  game->Until("{Fam_Fail}", 10);
  // The fail falls on the scene's last frame; two more steps let the fail screen come up and
  // count.
  game->Step(2);
  EXPECT_EQ(main.uniqueFailCount, 1);
  // The fail frame leaves its copter on its own label, its blades still.
  EXPECT_EQ(LabelOf("heli"), "pasted");
  // The blades are a loop of four frames, so if they still ran, two steps would show a different
  // frame.
  const int blade = Frame("heli.blades");
  game->Step(2);
  EXPECT_EQ(Frame("heli.blades"), blade);
  game->Tap("retry");
  // At its label: the choice again, with fresh buttons, and no skip button, which was only the lead-in's.
  EXPECT_EQ(Frame("{Fam_Intro}"), 40);
  EXPECT_TRUE(game->Find("go"));
  EXPECT_FALSE(game->Find("skipbutton"));
}

TEST_F(SceneFamily, ATimedChoiceLeftAloneFailsOnItsLastFrameWithNothingOfItLeftToPress) {
  WylMain& main = Play("FamTimed");
  // One frame before the window opens the option is not on stage yet.
  game->Until("{Fam_Timed}", 4);
  EXPECT_FALSE(game->Find("hop"));
  // The window runs from frame 5 to 19; on 20, its end, the fail comes and the option goes.
  game->Until("{Fam_Timed}", 19);
  EXPECT_TRUE(game->Find("hop"));
  EXPECT_EQ(main.GetPath("a"), 3);
  EXPECT_FALSE(game->Find("menu")) << "a timed choice has no standard buttons";
  game->Until("{Fam_Timed}", 20);
  game->Step(2);
  EXPECT_TRUE(Stopped("{Fam_Timed}"));
  EXPECT_EQ(main.uniqueFailCount, 1);
  EXPECT_FALSE(game->Find("hop")) << "the option left with its window";

  // Its retry is its own key: the lead-in again, from frame 1.
  game->Tap("retry");
  // The tap may already have run a frame of the new start, so frame 2 is accepted as well as 1.
  EXPECT_LE(Frame("{Fam_Timed}"), 2);
}

TEST_F(SceneFamily, AnOptionTakenOnItsWindowsFirstFrameLeadsOnToAnEndingWhoseButtonsWorkWhileItPlaysOn) {
  WylMain& main = Play("FamTimed");
  // The first frame of the window already takes a tap. The option leads through the five frames of
  // FamOn into the ending.
  game->Until("{Fam_Timed}", 5);
  game->Tap("hop");
  game->Until("{Fam_End}", 10);
  // The achievement is due on frame 8 and the buttons on 10, so both are there at this point.
  EXPECT_TRUE(Won("zun_aending"));
  EXPECT_EQ(main.GetPath("a"), 4);
  EXPECT_TRUE(game->Find("menu"));
  game->Step(5);
  // The buttons do not stop the credits: frame 15 is reached and the clip still plays.
  EXPECT_FALSE(Stopped("{Fam_End}"));
  game->Tap("menu");
  EXPECT_TRUE(game->Find("{menu_MainMenu}"));

  // Started directly this time and left alone to its last frame, where the clip must stop and not
  // begin again.
  Play("FamEnd");
  game->Until("{Fam_End}", 30);
  game->Step(3);
  EXPECT_EQ(Frame("{Fam_End}"), 30);
  EXPECT_TRUE(game->Find("menu")) << "the buttons stay with the stopped credits";
}

}  // namespace
}  // namespace pembrin
