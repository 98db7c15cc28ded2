// The finale's hub, as it is packed, with a stand-in for each path's intro: which codes it offers, which pairs it
// refuses, and which intro each pair starts after its two replays.

#include "episode/TrialFixture.h"
#include "game/scenes/EpisodeClasses.h"

namespace pembrin {
namespace {

// A code from the airship's row, one from the Cold Store's row, and the letter from which the key
// and clip name of the path's intro are built. The letter stays empty where the pair leads to no
// path.
struct Pair {
  const char* first;
  const char* second;
  const char* letter;
};

// The fifteen paths, by the ending of the airship and the ending of the Cold Store that lead to each.
constexpr Pair Paths[] = {{"rpe", "ca", "A"},   {"gspi", "gi", "B"}, {"pbt", "pd", "C"}, {"rbh", "pd", "D"},
                          {"gspi", "iro", "E"}, {"rbh", "iro", "F"}, {"pbt", "gi", "G"}, {"gspi", "pd", "H"},
                          {"rbh", "gi", "J"},   {"rpe", "tb", "K"},  {"rpe", "gi", "L"}, {"pbt", "ca", "M"},
                          {"rbh", "ca", "N"},   {"rpe", "pd", "P"},  {"gspi", "ca", "Q"}};
// Together with Paths this covers every pairing of the four airship codes with the five of the
// Cold Store: 15 + 5 = 4 x 5. A pair moved out of one table belongs in the other, or it goes
// untested.
constexpr Pair Excluded[] = {
    {"rpe", "iro", ""}, {"gspi", "tb", ""}, {"rbh", "tb", ""}, {"pbt", "iro", ""}, {"pbt", "tb", ""}};

constexpr const char* Episode = "episode: {code: zun, intro: ZunHub, first: ZunHub}\n";

// Builds one two-frame scene for each path. For A that is a clip Zun_A0_Intro under the key
// Zun_A0Intro; the stop on frame 2 holds it there, so that a test can wait for the clip by name.
std::string Intros() {
  std::string stagings;
  for (const Pair& path : Paths) {
    const std::string letter = path.letter;
    stagings += "Zun_" + letter + "0_Intro: {key: Zun_" + letter + "0Intro, frames: 2, beats: {2: {stop: true}}}\n";
  }
  return stagings;
}

// Call Boot once, before the first Enter. Enter can then be repeated, and each call begins again
// with nothing picked.
class Hub : public TrialFixture {
 protected:
  /// The endings stored, as the menu keeps them: "i_" for the airship's, "f_" for the Cold Store's.
  void Boot(const Records& endings = {}) {
    // The recursive copy creates the hub directory itself but not its parent, so zun has to exist
    // first.
    std::filesystem::create_directories(content.path / "zun");
    std::filesystem::copy(std::filesystem::path(PEMBRIN_CONTENT_DIR) / "zun" / "hub", content.path / "zun" / "hub",
                          std::filesystem::copy_options::recursive);
    // These three records go into every save. With no endings added, none of the codes is locked,
    // which the tests that pick freely rely on; a single ending is enough to lock the codes whose
    // own ending is missing.
    Records save{"u_5", "1_1", "s_5"};
    save.insert(save.end(), endings.begin(), endings.end());
    PackTrial("zun", Episode, Intros(), save);
  }

  // Puts a newly created episode on an emptied stage and starts its hub, all within one Do.
  // Clearing the stage first removes the episode of the round before, whose buttons would
  // otherwise still be found under the same names.
  EpisodeMain& Enter() {
    Do([&] {
      const auto main =
          EpisodeClassOf("zun")->create("zun", &*MenuModel::instance, StagedEpisodes::Find("zun")->scenes);
      game->GetPlayer().stage->RemoveAllChildren();
      game->GetPlayer().stage->AddChild(main);
      main->StartScene("ZunHub");
    });
    // One frame has to run before the hub's buttons are looked at or tapped.
    game->Step();
    return *EpisodeClassOf("zun")->instance();
  }

  std::string Look(const std::string& code) { return LabelOf(code + "Button"); }
  // The hub waits on frame 1 while codes are being picked, so a later frame means that the start
  // was accepted. Find comes first so that no frame is asked of a clip that has gone.
  bool Started() { return game->Find("{Zun_0_Hub}") && Frame("{Zun_0_Hub}") > 1; }
};

// One boot serves all fifteen rounds. For path A the hub goes from the picks to the label rpe,
// then to ca, and ends in Zun_A0_Intro.
TEST_F(Hub, EveryPairStartsItsOwnPathsIntroAfterTheReplaysOfBothEndings) {
  Boot();
  for (const Pair& path : Paths) {
    SCOPED_TRACE(path.letter);
    Enter();
    game->Tap(std::string(path.first) + "Button");
    game->Tap(std::string(path.second) + "Button");
    EXPECT_EQ(LabelOf("startButton"), "up");
    game->Tap("startButton");
    game->Step();
    EXPECT_FALSE(game->Find("startButton")) << "no button from the transition on";
    for (const char* code : {"rpe", "gspi", "rbh", "pbt", "ca", "gi", "pd", "iro", "tb"}) {
      // Both sides are C strings, so one is wrapped in a string_view to compare the text and not
      // the pointers.
      const bool picked = code == std::string_view(path.first) || code == std::string_view(path.second);
      EXPECT_EQ(ClipAt(std::string(code) + "-flight").visible, picked) << code << " flies to the counter";
    }
    while (Frame("{Zun_0_Hub}") < 53) game->Step();
    // By frame 53 the flights are over and the hub stands on the label of the airship's code,
    // whose replay comes first.
    EXPECT_EQ(LabelOf("{Zun_0_Hub}"), path.first);
    EXPECT_THAT(Sounds(), testing::Not(testing::Contains("zun-hub"))) << "the replay's tune plays alone";
    while (game->Find("{Zun_0_Hub}") && LabelOf("{Zun_0_Hub}") == path.first) game->Step();
    // The loop above also ends when the hub leaves the stage, so a skipped second replay fails
    // here and does not step for ever.
    EXPECT_EQ(LabelOf("{Zun_0_Hub}"), path.second);
    game->Until("{Zun_" + std::string(path.letter) + "0_Intro}");
  }
}

TEST_F(Hub, APickClosesTheCodesThatItMakesNoPathWithAndAnotherPickOfItsRowLiftsThat) {
  Boot();
  for (const Pair& pair : Excluded) {
    // An exclusion has to work from either side, so the five pairs make ten rounds, each from a
    // hub with nothing picked.
    for (const auto& [picked, refused] : {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}}) {
      SCOPED_TRACE(std::string(picked) + " refuses " + refused);
      Enter();
      game->Tap(std::string(picked) + "Button");
      EXPECT_EQ(Look(refused), "disabled");
      // A tap on a refused code must change nothing: it neither becomes the pick nor completes a
      // pair.
      game->Tap(std::string(refused) + "Button");
      EXPECT_EQ(Look(refused), "disabled");
      EXPECT_EQ(LabelOf("startButton"), "disabled");
      game->Tap("startButton");
      // Three frames give a wrongly accepted start the time to move the hub past frame 1, where
      // Started would see it.
      game->Step(3);
      EXPECT_FALSE(Started());
    }
  }

  // gspi closes tb; rpe in its place lifts that, and closes iro.
  Enter();
  game->Tap("gspiButton");
  game->Tap("rpeButton");
  // Both codes are of the airship's row, which holds one pick at a time, so gspi is released
  // without a tap of its own.
  EXPECT_EQ(Look("gspi"), "up");
  EXPECT_EQ(Look("tb"), "up");
  EXPECT_EQ(Look("iro"), "disabled");
  // A second tap on a pick takes it back, and the start with it.
  game->Tap("caButton");
  EXPECT_EQ(LabelOf("startButton"), "up");
  game->Tap("caButton");
  EXPECT_EQ(Look("ca"), "up");
  EXPECT_EQ(LabelOf("startButton"), "disabled");
  // Selecting tb leaves only rpe of the airship's row.
  game->Tap("tbButton");
  // Three of the five excluded pairs contain tb, one for each of these codes; rpe with tb is path
  // K. The rpe picked earlier is still selected, as the last check shows.
  for (const char* code : {"gspi", "rbh", "pbt"}) EXPECT_EQ(Look(code), "disabled") << code;
  EXPECT_EQ(Look("rpe"), "selected");
}

TEST_F(Hub, ACodeWhoseEndingIsNotStoredIsLockedAndStaysSoWhateverIsPicked) {
  // Three endings are enough for two paths, A and Q, and leave six codes locked.
  Boot({"i_gspi", "i_rpe", "f_ca"});
  Enter();
  for (const char* code : {"pbt", "rbh", "gi", "pd", "iro", "tb"}) EXPECT_EQ(Look(code), "locked") << code;
  game->Tap("tbButton");
  game->Tap("gspiButton");
  // The second tap takes gspi back. That reopens the codes it had closed, and must not reopen one
  // that is locked for want of its ending.
  game->Tap("gspiButton");
  EXPECT_EQ(Look("tb"), "locked") << "lifting gspi's exclusion leaves tb locked";
  game->Tap("tbButton");
  EXPECT_EQ(LabelOf("startButton"), "disabled");
  game->Tap("rpeButton");
  game->Tap("caButton");
  game->Tap("startButton");
  // The locked taps before have left nothing behind: rpe and ca still lead to path A.
  game->Until("{Zun_A0_Intro}");

  // Its own buttons are the episode's: the menu's leaves.
  Enter();
  game->Tap("menu");
  game->Until("{menu_MainMenu}");
}

TEST_F(Hub, WithOnlyAirshipEndingsStoredTheCodesOfTheColdStoreAreAllLocked) {
  Boot({"i_pbt"});
  Enter();
  for (const char* code : {"ca", "gi", "pd", "iro", "tb"}) {
    game->Tap(std::string(code) + "Button");
    EXPECT_EQ(Look(code), "locked") << code;
  }
  // The one stored code can be picked but finds no partner, so the start stays closed.
  game->Tap("pbtButton");
  EXPECT_EQ(LabelOf("startButton"), "disabled");
}

TEST_F(Hub, TheProgressClipTellsANewPathFromOneUnderWayAndTheMemoryStickPlaysAtEveryTap) {
  Boot();
  EpisodeMain& main = Enter();
  EXPECT_EQ(main.mostRecentPath, "hub");
  EXPECT_EQ(Frame("didStart"), 1);
  game->Tap("rbhButton");
  EXPECT_EQ(Frame("didStart"), 1) << "no path with one code";
  // The pair rbh and gi is path J, whose stage is kept under the small letter. It is set before
  // the second pick because the clip chooses its label when the pair is completed.
  Do([&] { main.paths["j"] = 2; });
  game->Tap("giButton");
  EXPECT_EQ(LabelOf("didStart"), "new");
  Do([&] { main.paths["j"] = 5; });
  // Taking gi back and picking it again completes the pair anew, so the clip now reads stage 5
  // where it read 2 before.
  game->Tap("giButton");
  game->Tap("giButton");
  EXPECT_EQ(LabelOf("didStart"), "further");
  game->Tap("giButton");
  EXPECT_EQ(Frame("didStart"), 1);

  // The second round starts from the resting frame 28, so it shows that the stick can be played
  // again after it has run out.
  for (int tap = 0; tap < 2; ++tap) {
    game->Tap("stick.fd");
    game->Step(3);
    EXPECT_GT(Frame("stick"), 1);
    game->Step(40);
    EXPECT_EQ(Frame("stick"), 28) << "it rests on its last frame until the next tap";
  }
}

}  // namespace
}  // namespace pembrin
