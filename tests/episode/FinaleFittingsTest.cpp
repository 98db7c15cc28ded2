// The finale's fail screen and map, as its packages bring them, around stand-ins for its scenes.

#include "episode/EpisodeFixture.h"
#include "game/Zun/ZunMain.h"
#include "runtime/display/Pointer.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::Not;

// Most tests go one way: OpenFinale() with a save, ShowFail() until the screen rests, then perhaps
// OpenMap() from there. Leave() takes the fail screen away before the next one is raised.
class FinaleFittings : public EpisodeFixture {
 protected:
  /// Once both packages have joined, with the given save.
  ZunMain& OpenFinale(const Records& save = {}) {
    // Written before the boot, so that the controllers find it when they are made. An empty list
    // writes no file.
    if (!save.empty()) WriteSave("zun.sav", save);
    BootToMenu();
    // Open() looks up the finale's scene table, and would go on with an empty one if nothing told
    // of the episode yet.
    game->Wait(101'000);
    return Open<ZunMain>("zun");
  }

  /// Shows the fail's screen and plays it until it rests; the screen.
  Clip& ShowFail(ZunMain& main, const std::string& failword, const std::string& handed = {}) {
    Do([&] { main.ShowFail(failword, "ZunHub", {}, true, handed); });
    Clip& screen = ClipAt("{Zun_0_Failscreen}");
    // The limit of 130 frames ends the loop even for a screen that never stops; the longest run
    // tested below has 29.
    for (int frame = 0; frame < 130 && screen.Playing(); ++frame) game->Step();
    return screen;
  }

  /// Leaves the fail screen for the hub.
  void Leave() {
    game->Start("ZunHub");
    game->Step();
  }

  /// Whether every tap on the stage lands on the screen, so that none reaches the scene below it.
  bool TakesEveryTap(const Clip& screen) const {
    // Tries 25 points, from ten units inside one edge to ten inside the other. The hit object may
    // lie deep within the screen, so its parents are climbed until the screen or nothing is
    // reached.
    for (const double x : {10.0, 330.0, 640.0, 950.0, 1270.0}) {
      for (const double y : {10.0, 190.0, 360.0, 530.0, 710.0}) {
        const DisplayObject* hit = HitTest(*game->GetPlayer().stage, {x, y});
        while (hit && hit != &screen) hit = hit->Parent();
        if (!hit) return false;
      }
    }
    return true;
  }

  void Type(char code, char character) {
    Do([&] { game->GetPlayer().KeyDown(code, character); });
    game->Step();
  }

  /// Every path at its last stage, so that the map shows all of its places.
  static Records EveryPathDone() {
    Records stages;
    for (const char* stage :
         {"a=8", "b=6", "c=7", "d=6", "e=8", "f=6", "g=7", "h=6", "j=8", "k=5", "l=5", "m=8", "n=5", "p=6", "q=7"}) {
      stages.push_back(std::string("p_") + stage);
    }
    return stages;
  }
};

TEST_F(FinaleFittings, EveryFailOfTheFinaleShowsATextOfItsOwn) {
  auto& main = OpenFinale();
  ShowFail(main, "a1_punch");
  // The label clip's model is the same for every fail, so one screen is enough to list all the
  // failwords.
  const ClipModel& texts = ClipAt("failLabel").Model();
  EXPECT_EQ(texts.labels.size(), 165) << "the 164 that count, and the highlights";
  for (const std::string& counted : main.episode.fails) EXPECT_TRUE(texts.FrameOf(counted)) << counted;

  std::set<std::string> titles;
  for (const auto& [label, frame] : texts.labels) {
    const std::string failword(label);
    SCOPED_TRACE(failword);
    Leave();
    ShowFail(main, failword);
    EXPECT_EQ(LabelOf("failLabel"), failword);
    titles.insert(Text("failLabel.words.title"));
    // The first two characters name the place, so a1_punch belongs to a1. That place must also
    // have a counter, or the fail would be counted nowhere on the map.
    const auto group = std::ranges::find_if(main.episode.places, [&](const auto& place) {
      return place->id == failword.substr(0, 2) && !place->counter.empty();
    });
    EXPECT_NE(group, main.episode.places.end()) << "a failword begins with its group";
  }
  // A set drops repeats, so two fails sharing a title would leave it smaller than the labels.
  EXPECT_EQ(titles.size(), texts.labels.size()) << "no two alike";
  EXPECT_FALSE(titles.contains("Mislaid")) << "the words of a failword without a text";

  Leave();
  // A failword without a label leaves the clip on frame 1, whose title the check above keeps out
  // of the real texts.
  ShowFail(main, "q9_unheard");
  EXPECT_EQ(Frame("failLabel"), 1);
  EXPECT_EQ(Text("failLabel.words.title"), "Mislaid");
}

// Five fails have a run of their own after the main one.
TEST_F(FinaleFittings, EveryRunTakesEveryTapAndNoButtonWorksBeforeItRests) {
  auto& main = OpenFinale();
  // Each entry holds a failword, the first frame of its run and the frame where it rests. The runs
  // lie end to end, so one that failed to stop would play on into the next: 23 is followed by 24,
  // 44 by 45.
  const std::vector<std::tuple<const char*, int, int>> runs{{"a1_punch", 1, 23},   {"g4_chance", 24, 44},
                                                            {"f4_finish", 45, 71}, {"k2_potg", 72, 82},
                                                            {"k1_spirit", 83, 86}, {"m2_corrupt", 87, 115}};
  for (const auto& [failword, first, rest] : runs) {
    SCOPED_TRACE(failword);
    Leave();
    const Clip& screen = ShowFail(main, failword);
    EXPECT_EQ(screen.CurrentFrame(), rest);
    EXPECT_TRUE(TakesEveryTap(screen));
    EXPECT_EQ(LabelOf("failLabel"), failword);
    // The place is taken at rest, because the button can't be found on the earlier frames.
    const Point retry = game->PointOn("retryButton");

    // Again, tapping the retry's place on the frame before the run rests, and then on the rest.
    Leave();
    Do([&, failword = std::string(failword)] { main.ShowFail(failword, "ZunHub"); });
    game->Step();
    EXPECT_TRUE(TakesEveryTap(ClipAt("{Zun_0_Failscreen}")));
    // With the step above, this ends one frame short of the rest. For k1_spirit the run starts on
    // 83, the first step gives 84, and 86 - 83 - 2 = 1 more gives 85; the next step reaches 86.
    game->Step(rest - first - 2);
    EXPECT_FALSE(game->Find("retryButton"));
    game->TakeLog();
    game->Tap(retry);
    EXPECT_THAT(game->TakeLog(), Not(Contains("Going to ZunHub")));
    game->Step();
    game->Tap(retry);
    EXPECT_THAT(game->TakeLog(), Contains("Going to ZunHub"));
  }
}

TEST_F(FinaleFittings, TheDrivingTestsSheetTakesAnFOnceByKeyOrByTap) {
  auto& main = OpenFinale();
  ShowFail(main, "d1_drive");
  // Kept as a point, so that the later tap goes to the same place even after the sheet has
  // changed.
  const Point box = game->PointOn("respects.fbutton");
  Type('G', 'g');
  EXPECT_EQ(Frame("respects"), 1) << "only an F";
  Type('F', 'f');
  // Sixty steps outlast the marking, which rests on frame 58; the second F and the tap must not
  // start it again.
  game->Step(60);
  EXPECT_EQ(Frame("respects.marking"), 58);
  EXPECT_TRUE(Won("zun_pressf"));
  Type('F', 'F');
  game->Tap(box);
  EXPECT_EQ(Frame("respects.marking"), 58) << "once for each screen";

  // Each screen's sheet takes one; a capital will do, and so will a tap on its box.
  for (const bool typed : {true, false}) {
    Leave();
    ShowFail(main, "d1_drive");
    typed ? Type('F', 'F') : game->Tap("respects.fbutton");
    EXPECT_EQ(LabelOf("respects"), "pressed");
  }
  // Its listener goes with the screen.
  Leave();
  // Typed with the screen gone, to show that the key no longer brings anything about.
  Type('F', 'f');
  EXPECT_FALSE(game->Find("respects"));
}

TEST_F(FinaleFittings, TheButterDishFallsOnceAndTheCellsLockAndTheTourGiveTheirOwn) {
  auto& main = OpenFinale();
  ShowFail(main, "p2_knife");
  const Point dish = game->PointOn("butterdish.area");
  game->Tap(dish);
  // The fall ends on frame 40, so after 45 steps it is at rest and a second fall would show as
  // another frame.
  game->Step(45);
  EXPECT_EQ(Frame("butterdish.fall"), 40);
  EXPECT_TRUE(Won("zun_butterfingers"));
  game->Tap(dish);
  EXPECT_EQ(Frame("butterdish.fall"), 40) << "once for each screen";

  Leave();
  EXPECT_FALSE(Won("zun_lockpick"));
  // This one is won by the screen alone, without a tap, so it is checked as not won just before.
  ShowFail(main, "j2_lockpick");
  EXPECT_TRUE(Won("zun_lockpick"));

  Leave();
  // The last argument is the text handed to the fail screen, which must show it unchanged as the
  // total time.
  ShowFail(main, "p3_walkthrough", "17.345");
  EXPECT_EQ(Text("totaltime"), "17.345");
}

TEST_F(FinaleFittings, TheSpongesHighlightsButtonPlaysTheBonusScene) {
  auto& main = OpenFinale();
  ShowFail(main, "k2_absorb");
  // Until the bonus scene comes with its path, its key stands for another.
  std::string started = "ZunPOTG";
  // The log names the scene an alias leads to, so the expected name is looked up in the episode's
  // aliases and the test holds with or without one.
  for (const auto& alias : main.episode.aliases) {
    if (alias->name == started) started = alias->target;
  }
  game->TakeLog();
  game->Tap("potg");
  EXPECT_THAT(game->TakeLog(), Contains("Going to " + started));
  EXPECT_FALSE(game->Find("{Zun_0_Failscreen}"));
}

TEST_F(FinaleFittings, EveryPlaceHasAPictureAndANameAndIsOnTheMapWhenItsPathIsDone) {
  // A place shows only when its path has come far enough, so the save has every path at its end.
  auto& main = OpenFinale(EveryPathDone());
  EXPECT_EQ(main.episode.places.size(), 98);
  ShowFail(main, "a1_punch");
  OpenMap();
  const ClipModel& pictures = ClipAt("mapbg").Model();
  const ClipModel& names = ClipAt("areatext").Model();
  auto& pointer = game->GetPlayer().pointer;
  for (const auto& each : main.episode.places) {
    const MapPlace& place = *each;
    SCOPED_TRACE(place.id);
    EXPECT_TRUE(pictures.FrameOf(place.id) && names.FrameOf(place.id));
    // Nodes of a path lie in that path's clip, so a3butt of path a is inner.patha.a3butt; a place
    // without a path lies directly in inner.
    const std::string node = "inner." + (place.path.empty() ? "" : "path" + place.path + ".") + place.node;
    ASSERT_TRUE(game->Find(node));
    if (place.counter.empty() && !place.position.empty()) continue;  // an ending, which takes no pointer
    pointer.Move(game->PointOn(node));
    game->Step();
    EXPECT_EQ(LabelOf("mapbg"), place.id);
    EXPECT_EQ(LabelOf("areatext"), place.id);
  }
}

// A finger must find each place alone: no two places or the hub share a point, nor do they touch the key; all lie on
// the stage, and none lies under the row of standard buttons at the top left, where the button that opened the map
// stays.
TEST_F(FinaleFittings, EveryPlaceOfTheMapStandsClearOfTheOthersAndOfTheButtons) {
  auto& main = OpenFinale(EveryPathDone());
  ShowFail(main, "a1_punch");
  OpenMap();
  const Rect stage{0, 0, 1280, 720};
  const Rect buttons{0, 0, 330, 125};
  // Makes sure that the area kept free is truly where the map button stands, or the checks below
  // would mean little.
  ASSERT_TRUE(game->Require("map").StageBounds().Overlaps(buttons));
  std::vector<std::pair<std::string, Rect>> placed{{"key", game->Require("inner.key").StageBounds()}};
  for (const auto& place : main.episode.places) {
    const std::string node = "inner." + (place->path.empty() ? "" : "path" + place->path + ".") + place->node;
    placed.emplace_back(node, game->Require(node).StageBounds());
  }
  // Comparing each entry just with those after it covers every pair once: 98 places and the key
  // make 99 entries and 4851 pairs.
  for (auto one = placed.begin(); one != placed.end(); ++one) {
    const auto& [name, bounds] = *one;
    SCOPED_TRACE(name);
    EXPECT_TRUE(stage.Contains(bounds));
    EXPECT_FALSE(bounds.Overlaps(buttons));
    for (auto other = std::next(one); other != placed.end(); ++other) {
      EXPECT_FALSE(bounds.Overlaps(other->second)) << other->first;
    }
  }
}

TEST_F(FinaleFittings, PathAsPlacesStartItsIntroAndEachOfItsChoices) {
  auto& main = OpenFinale({"p_a=8"});
  // Each pair holds a node and the name logged when it is tapped, which may be a scene or a label
  // within one.
  const std::vector<std::pair<const char*, const char*>> places{
      {"aintrobutt", "Zun_A0Intro"}, {"a1butt", "airtower"},  {"a2butt", "helicopterint"},
      {"a3butt", "launchplatform"},  {"a4butt", "back2back"}, {"a5butt", "ZunBridgeCar"},
      {"a6butt", "rocketleft"}};
  for (const auto& [node, started] : places) {
    SCOPED_TRACE(node);
    Leave();
    ShowFail(main, "a1_punch");
    OpenMap();
    game->TakeLog();
    game->Tap(std::string("inner.patha.") + node);
    EXPECT_THAT(game->TakeLog(), Contains(std::string("Going to ") + started));
    // Lets the map finish leaving before the next round opens another.
    game->Step(12);
  }
}

TEST_F(FinaleFittings, APlaceCountsTheFailsFoundThereAndShowsWhenAllAre) {
  auto& main = OpenFinale({"p_a=8"});
  // The counter's frame is the number found plus one. The second case has one fail of a3 and one
  // of a4, so a3 shows frame 2 and stays up; the third has both of a3, so it shows frame 3 and
  // over.
  const std::vector<std::pair<std::set<std::string>, const char*>> cases{
      {{}, "up"}, {{"a3_revolver", "a4_style"}, "up"}, {{"a3_revolver", "a3_boomerang"}, "over"}};
  for (const auto& [found, look] : cases) {
    SCOPED_TRACE(found.size());
    Leave();
    ShowFail(main, "a1_punch");
    // Set after the fail is shown, to replace what that fail added, and before the map opens and
    // counts.
    main.uniqueFails = found;
    OpenMap();
    const auto there = std::ranges::count_if(found, [](const std::string& word) { return word.starts_with("a3"); });
    EXPECT_EQ(Frame("inner.patha.a3"), there + 1);
    EXPECT_EQ(Text("inner.patha.a3-total.total"), "/2");
    EXPECT_EQ(LabelOf("inner.patha.a3butt"), look);
    game->Tap("map");
    game->Step(12);
  }
}

// Path m is saved at 8, above both stages set here, yet setting 7 or 6 still moves the last place
// to that ending.
TEST_F(FinaleFittings, AnEndingStartsNothingButShowsWhenThePlayerWasLastThere) {
  auto& main = OpenFinale({"p_a=8", "p_b=6", "p_m=8"});
  ShowFail(main, "a1_punch");
  // Path M's first ending stores 7 and its second 6.
  const std::vector<std::tuple<const char*, int, const char*>> endings{{"a", 8, "patha.aendbutt"},
                                                                       {"b", 6, "pathb.bendbutt"},
                                                                       {"m", 7, "pathm.mend1butttop"},
                                                                       {"m", 6, "pathm.mend2buttbott"}};
  for (const auto& [letter, stage, reached] : endings) {
    SCOPED_TRACE(reached);
    // Done before the map opens, since the map shows the last place as it stands at that moment.
    main.SetPath(letter, stage);
    OpenMap();
    EXPECT_EQ(LabelOf("mapbg"), main.mostRecentPath);
    EXPECT_EQ(LabelOf("areatext"), main.mostRecentPath);
    for (const auto& [other, otherStage, node] : endings) {
      EXPECT_EQ(LabelOf(std::string("inner.") + node), node == reached ? "overselect" : "over") << node;
    }
    // An ending takes no pointer, so the tap is aimed at the middle of its bounds.
    const Rect bounds = game->Require(std::string("inner.") + reached).StageBounds();
    game->TakeLog();
    game->Tap(Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    EXPECT_THAT(game->TakeLog(), Not(Contains(testing::StartsWith("Going to"))));
    game->Tap("map");
    game->Step(12);
  }
}

TEST_F(FinaleFittings, TheMapTakesNoTapWhileItLeaves) {
  auto& main = OpenFinale();
  ShowFail(main, "a1_punch");
  OpenMap();
  EXPECT_EQ(LabelOf("hubbutt"), "upselect") << "a launch is at the hub";
  EXPECT_EQ(LabelOf("areatext"), "hub");
  const Point hub = game->PointOn("hubbutt");
  game->Tap(hub);
  EXPECT_THAT(game->TakeLog(), Contains("Going to ZunHub"));
  // The map is still the controller's last child, lying over the hub that has just started, which
  // is what makes further taps on it possible.
  EXPECT_EQ(main.Children().back()->name, "Zun_Map");
  // The taps come 3, 6 and 9 frames after the first, all while the map is on its way out; ten more
  // frames see it gone.
  for (int tap = 0; tap < 3; ++tap) {
    game->Step(3);
    game->Tap(hub);
    EXPECT_THAT(game->TakeLog(), Not(Contains("Going to ZunHub"))) << "a second press would start it again";
  }
  game->Step(10);
  EXPECT_FALSE(game->Find("{Zun_0_Map}"));
}

}  // namespace
}  // namespace pembrin
