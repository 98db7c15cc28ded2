// The finale's odd socks and the washing line above every scene that shows the pairs found.

#include "game/Zun/ZunMain.h"
#include "runtime/Player.h"
#include "runtime/display/Pointer.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::Not;

// The twelve colours that count towards the win. Tan is left out on purpose: its pair is not
// stored.
const std::vector<std::string> Counted{"red",  "blue", "green",  "yellow", "pink",  "purple",
                                       "cyan", "lime", "orange", "black",  "brown", "white"};

class OddSocks : public GameFixture {
 protected:
  /// With that much found before the launch.
  ZunMain& Open(const Records& save = {}) {
    // With nothing to store, no save file is written at all, so the episode begins as on a first
    // launch.
    if (!save.empty()) WriteSave("zun.sav", save);
    Launch(MenuModel::UnlockedZun, false);
    game->Wait(101'000);
    game->Until("{Zun_0_Hub}");
    return *ZunMain::instance;
  }

  /// The hidden one's choice, waiting.
  void Visit(const std::string& key, const std::string& scene, int frame) {
    // Each choice lies well into its scene, so the visit runs to the given frame and one further
    // before the sock is tapped.
    game->Start(key);
    game->Until("{" + scene + "}", frame);
    game->Step();
  }

  Clip& Line() { return ClipAt("{VostlesMainbar}"); }
  // On the line, a colour's clip stands on frame 1 while its pair is missing and on frame 2 once
  // it is found.
  int Peg(const std::string& colour) { return Frame("{VostlesMainbar}.inner." + colour); }

  bool TakesTap(Point point) {
    // The hit test gives the innermost object under the point, so the way up through its parents
    // tells whether it belongs to the line. Hitting nothing counts as not taken.
    for (const DisplayObject* hit = HitTest(*game->GetPlayer().stage, point); hit; hit = hit->Parent()) {
      if (hit == &Line()) return true;
    }
    return false;
  }

  bool Won() const {
    // Only the end of the stored id is compared, so whatever stands before the achievement's name
    // does not matter.
    return std::ranges::any_of(ReadSave("ach.sav"), [](const std::string& id) { return id.ends_with("zun_vostles"); });
  }
};

// Each of path A's three lies on a choice of its own, is found once, and shows its pair on every later visit.
TEST_F(OddSocks, EachOfPathAsIsFoundOnceAndStaysFoundAndTheLineShowsItsPair) {
  ZunMain& main = Open();
  // For each sock the key that starts its scene, the clip that shows it, the frame of the choice,
  // and the colour, which is also the name of the clip to tap.
  const std::vector<std::tuple<const char*, const char*, int, const char*>> socks{
      {"ZunHelichoice", "Zun_A2_HelicopterChoice", 70, "lime"},
      {"ZunLaunchplatform", "Zun_A3_Launchplatform", 73, "blue"},
      {"ZunBack2back", "Zun_A4_Back2back", 108, "yellow"}};
  for (const auto& [key, scene, frame, colour] : socks) {
    SCOPED_TRACE(colour);
    Visit(key, scene, frame);
    EXPECT_EQ(Frame(colour), 1);
    EXPECT_EQ(Peg(colour), 1);
    game->Tap(colour);
    EXPECT_EQ(Frame(colour), 2) << "its mate comes to it";
    // The find is stored at the tap itself, before another frame has run.
    EXPECT_THAT(ReadSave("zun.sav"), Contains(std::string("cm_") + colour));
    // The line needs some frames to come down; only then is the peg checked again.
    game->Step(10);
    EXPECT_TRUE(Line().Playing());
    EXPECT_EQ(Peg(colour), 2);
    EXPECT_FALSE(TakesTap({640, 90})) << "the line is down over the scene, and lets every tap through to it";

    EXPECT_THROW(game->Tap(colour), std::runtime_error) << "a found sock takes no more taps";

    // The second visit starts the scene afresh, so the found look must come from what was
    // collected and not from the clip left over.
    Visit(key, scene, frame);
    EXPECT_EQ(Frame(colour), 2);
    EXPECT_THAT(game->TakeLog(), Contains(std::string("have mate: ") + colour));
  }
  EXPECT_EQ(main.collected["vostles"].size(), 3);
  // Three of twelve are not enough for the achievement.
  EXPECT_FALSE(Won());
}

TEST_F(OddSocks, TheTwelfthWinsAndTheLineThenShowsEveryPair) {
  Records save;
  for (const std::string& colour : Counted) {
    // Eleven pairs are stored beforehand, so the tap on blue is the twelfth.
    if (colour != "blue") save.push_back("cm_" + colour);
  }
  Open(save);
  Visit("ZunLaunchplatform", "Zun_A3_Launchplatform", 73);
  game->Tap("blue");
  // Won before the line has moved; the steps after it are only for the pegs.
  EXPECT_TRUE(Won());
  game->Step(10);
  for (const std::string& colour : Counted) EXPECT_EQ(Peg(colour), 2) << colour;
}

// The tan pair is never kept: a tap plays the line's own run, and nothing is stored.
TEST_F(OddSocks, ThePairThatIsNotOddOnlyDropsOffTheLine) {
  ZunMain& main = Open();
  Visit("ZunLaunchplatform", "Zun_A3_Launchplatform", 73);
  Clip& scene = ClipAt("{Zun_A3_Launchplatform}");
  // The pair is created from its own symbol and added to the playing scene. Its name is set
  // because Tap finds clips by name.
  const auto tan = game->GetPlayer().domain->NewClip("Zun_H1_Trash/vostletan_10");
  ASSERT_TRUE(tan);
  tan->name = "tan";
  // The child is added inside the player's Run, not from outside a running player.
  game->GetPlayer().Run([&] { scene.AddChild(tan); });
  game->Tap("tan");
  game->Step();
  EXPECT_EQ(Line().CurrentLabel(), "tan");
  game->Step(40);
  // The run from the label tan ends on frame 85 and stays there, well within the forty steps.
  EXPECT_EQ(Line().CurrentFrame(), 85);
  EXPECT_FALSE(Line().Playing());
  EXPECT_THAT(ReadSave("zun.sav"), Not(Contains("cm_tan")));
  EXPECT_TRUE(main.collected["vostles"].empty());
}

}  // namespace
}  // namespace pembrin
