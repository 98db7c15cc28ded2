/*
 * Opens the maps of the real episodes and checks their nodes, counters, paths and extent. The
 * tests usually store or set the stages of the paths, bring up a fail screen with Fail, open the
 * map from it with OpenMap, and then read the map's clips by name. Saves are written before Open,
 * so that the episode starts with them. The log is the second witness: it names the scene a node
 * starts and any label a clip could not go to.
 */
#include "episode/EpisodeFixture.h"
#include "game/scenes/EpisodeClasses.h"

namespace pembrin {
namespace {

using testing::Contains;
using Maps = EpisodeFixture;

TEST_F(Maps, EveryFailwordIsInOneGroupAndEveryNodeCanBePressed) {
  // The paths are stored far along, so that the nodes of all places stand on the map and can be
  // pressed.
  WriteSave("hix.sav", {"p_a=5", "p_b=3", "p_c=6"});
  WriteSave("nym.sav", {"p_a=8", "p_b=8", "p_c=6"});
  const auto check = [&](EpisodeMain& main) {
    std::set<std::string> failwords;
    for (const auto& each : main.episode.places) {
      const MapPlace& place = *each;
      SCOPED_TRACE(place.node);
      failwords.insert(place.failwords.begin(), place.failwords.end());
      // Marks exactly this place's fails as found. With three of them the place's counter must
      // stand on frame 4, since frame 1 stands for none.
      main.uniqueFails = {place.failwords.begin(), place.failwords.end()};
      Fail(main, "other");
      OpenMap();
      // A place without failwords has no count to compare, so only its press is tested.
      if (!place.failwords.empty()) {
        EXPECT_EQ(Frame("inner." + place.counter), place.failwords.size() + 1);
        EXPECT_TRUE(LabelOf("inner." + place.node).starts_with("over"));
      }
      game->TakeLog();
      game->Tap("inner." + place.node);
      EXPECT_EQ(game->Find("map") != nullptr, place.key.empty()) << "only an ending's marker leaves the screen up";
      // Leaves the fail screen, and the map if it is still up, so that the next place begins from
      // the same state.
      game->Start(main.episode.intro);
    }
    // The set holds each word once, so a failword that belongs to no place leaves it smaller than
    // the episode's total.
    EXPECT_EQ(failwords.size(), main.TotalUniqueFailCount);
    EXPECT_EQ(main.EndingCount(), 3);
  };
  check(Open<HixMain>("hix"));
  check(Open<NymMain>("nym"));
}

TEST_F(Maps, TheMuseumsMapIsUpToDateAtEveryOpeningAndClosesOverTheNewScene) {
  auto& main = Open<NymMain>("nym");
  Fail(main, "nym_tranq");
  OpenMap();
  // With no path begun, the intro is the place to go on from, and the first node of path a is not
  // there yet.
  EXPECT_EQ(LabelOf("introbutt"), "upselect");
  EXPECT_FALSE(game->Find("a1butt"));
  // The same button closes the map again; after sixteen frames it has left the stage.
  game->Tap("map");
  game->Step(16);
  EXPECT_FALSE(game->Find("{Nym_0_Map}"));

  main.SetPath("a", 3);
  OpenMap();
  EXPECT_EQ(LabelOf("introbutt"), "up");
  // Stage 3 makes a2 the newest node, the one marked to go on from, while a3 stays absent.
  EXPECT_EQ(LabelOf("a2butt"), "upselect");
  EXPECT_EQ(LabelOf("mapbg"), "a2");
  EXPECT_EQ(Frame("patha.a2"), 2);
  EXPECT_FALSE(game->Find("a3butt"));

  // The point is kept because the second press has to land on the same spot while the map is
  // closing.
  const Point node = game->PointOn("a1butt");
  game->Tap(node);
  EXPECT_THAT(game->TakeLog(), Contains("Going to sneakinmain"));
  // The last child is drawn on top, so the closing map still covers the scene that has just
  // started.
  EXPECT_EQ(main.Children().back()->name, "Nym_Map");
  game->Tap(node);
  EXPECT_TRUE(game->TakeLog().empty()) << "a closing map takes no second press";
  game->Step(16);
  EXPECT_FALSE(game->Find("{Nym_0_Map}"));
}

TEST_F(Maps, AStoredStageBelowTheFirstShowsThePathUntouched) {
  // A negative stage, a path without a value, a zero, and a value without a path letter. Each must
  // leave its path on the first frame, with no attempt to go to a label that does not exist.
  WriteSave("nym.sav", {"p_a=-3", "p_b", "p_c=0", "p_=2"});
  Fail(Open<NymMain>("nym"), "nym_tranq");
  OpenMap();
  for (const char* path : {"patha", "pathb", "pathc"}) EXPECT_EQ(Frame(std::string("inner.") + path), 1) << path;
  EXPECT_THAT(
      game->TakeLog(),
      testing::Not(Contains(testing::AllOf(testing::StartsWith("couldn't go to"), testing::HasSubstr("path")))));
}

TEST_F(Maps, AMapLeftOpenInADiscardedSceneOpensAgain) {
  auto& main = Open<HixMain>("hix");
  Fail(main, "hix_nrg");
  OpenMap();
  // Holding both the map and its screen keeps them alive after the scene is discarded, so the test
  // can look at the map it had opened.
  const auto map = game->Require("{Hix_Map}").shared_from_this(), screen = map->Parent()->shared_from_this();
  game->Start("HixFile");
  EXPECT_FALSE(map->Parent());
  Fail(main, "hix_nrg");
  OpenMap();
  EXPECT_EQ(Frame("{Hix_Map}"), 8);
  // This matrix entry is the horizontal scale: a value of 1 means the map is shown at full size,
  // however its last opening was cut off.
  EXPECT_NEAR(map->StageMatrix().a, 1, 1e-9);
}

TEST_F(Maps, AnEndingsPictureDoesNotTakeThePlaceOfTheCells) {
  WriteSave("hix.sav", {"p_b=3"});
  Fail(Open<HixMain>("hix"), "hix_nrg");
  OpenMap();
  EXPECT_NE(LabelOf("inner.bg"), "hix_endlegal");
  EXPECT_THAT(game->TakeLog(), testing::Not(Contains("couldn't go to hix_endlegal")));
}

}  // namespace
}  // namespace pembrin

namespace pembrin {
namespace {

// Opened from a choice, whose buttons stand before the camera, or from a fail screen, each episode's map covers the
// whole stage.
TEST_F(Maps, EveryEpisodesMapCoversTheStageFromAChoiceAndFromAFailScreen) {
  for (const auto& [slot, button] : {std::pair{MenuModel::UnlockedHix, "map"},
                                     {MenuModel::UnlockedNym, "map"},
                                     {MenuModel::UnlockedYev, "map"},
                                     {MenuModel::UnlockedWyl, "choicemap"}}) {
    SCOPED_TRACE(slot);
    Launch(slot, true);
    game->Wait(31'000);  // the Cold Store's package comes after 30 seconds, and its held start plays the intro
    game->Until(button);
    game->Tap(button);
    game->Step(10);
    EpisodeMain& main = *EpisodeClassOf(MenuModel::allGames[slot])->instance();
    // Checked twice for each episode, first over the choice and then over the fail screen. The
    // clip's name is looked up from the episode's own map key.
    const auto covers = [&] {
      const Rect bounds = ClipAt("{" + main.Scenes().at(main.episode.map) + "}").StageBounds();
      // Some maps' art runs a little over the edge.
      EXPECT_LE(bounds.x, 1);
      EXPECT_LE(bounds.y, 1);
      // The far edges may lie from one pixel inside the 1280 by 720 stage to twenty outside it.
      EXPECT_THAT(bounds.x + bounds.width, testing::AllOf(testing::Ge(1279), testing::Le(1300)));
      EXPECT_THAT(bounds.y + bounds.height, testing::AllOf(testing::Ge(719), testing::Le(740)));
    };
    covers();
    Fail(main, "any");
    OpenMap();
    covers();
  }
}

}  // namespace
}  // namespace pembrin
