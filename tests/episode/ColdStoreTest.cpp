/*
 * Plays the Cold Store episode, run by WylMain, and checks its picks, telephone, finds, saves, map
 * and fail screens. The first group of tests packs a small episode from the two texts below, so
 * the labels and frame numbers it checks come from those texts. The second group launches the
 * packed scenes and relies on their own frames. Progress is held by the current WylMain and
 * written to wyl.sav, so tests set it directly, play a scene again and read back both.
 */
#include "drive/View.h"
#include "episode/TrialFixture.h"
#include "game/Ach/AchMain.h"
#include "game/Wyl/WylMain.h"
#include "game/Yev/YevMain.h"
#include "game/scenes/EpisodeClasses.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// Several checks lean on values here. The order under saves is the order of the records in
// wyl.sav, and a collection's tag is the prefix of its records, as in n_docks. A collection's
// count is the number of finds that wins its achievement: three for nailed, five for gmen. A
// junction names the stage its two paths must have reached, so e2butt needs c at 2 and e at 3.
constexpr const char* Episode = R"(
episode:
  code: wyl
  rate: 24
  scale: 1.5
  intro: WylIntro
  first: mainchoice
  fail-screen: WylFailScreen
  map:
    key: WylMap
    name: Wyl_Map
    background: mapbg
    junctions: {ad1butt: {in: pathad, a: 2, d: 2}, e2butt: {in: pathe, c: 2, e: 3}}
  endings: {a: 8, b: 8, c: 5, d: 8, e: 6}
  saves: [collections, fails, total, paths]
  lines-without-subtitles: [b_acrobatics_stop]
  unlocks-on-leaving: true
  collections:
    shoops: {tag: s_, count: 3, achievement: bragh}
    nailed: {tag: n_, count: 3, achievement: nailed}
    gmen: {tag: g_, count: 5, achievement: gman, press: down, taken: play}
  buttons:
    choicemap: {as: map, is: round-button, with: {icon: icon-map}}
    menu: {is: round-button, with: {icon: icon-menu}}
)";

// The stand-off with its four picks, the telephone with its two numbers, a landing, two figures, the hidden replay and
// the junctions of the map, as small as their code allows.
constexpr const char* Stagings = R"(
lines:
  b_acrobatics_what: ["What?", "什么？"]
  b_acrobatics_stop: ["HEY STOP!", "站住！"]
tables:
  wyl-fails:
    wyl_snipercrossbow: {title: Crossed, remark: Wires.}
  wyl-places:
    transfer: {title: Desk, picture: wyl-trial-picture, at: intro, node: introbutt, counter: intro, start: mainchoice}
    ad: {title: Shelf, picture: wyl-trial-picture, at: ad1, path: ad, node: ad1butt, start: ad}
    cell: {title: Cell, picture: wyl-trial-picture, at: e1, node: e1butt, counter: e1, start: WylMorvashs}
    ce: {title: Telephone, picture: wyl-trial-picture, at: e2, node: e2butt, start: assist}
    standoff: {title: Hall, picture: wyl-trial-picture, at: d3, node: d3butt, counter: d3, start: standoff}

wyl-trial-picture: {cast: {face: {box: [0, 0, 1280, 720], color: paper}}}
wyl-trial-pick:
  frames: 4
  stopped: true
  labels: {up: 1, over: 2, selected: 3, s_over: 4}
  cast: {face: {box: [120, 90]}}
wyl-trial-number:
  frames: 3
  stopped: true
  labels: {up: 2, over: 3}
  cast: {face: {box: [160, 90]}}
wyl-trial-node:
  frames: 4
  stopped: true
  labels: {up: 1, both: 2, upselect: 3, over: 4}
  cast: {face: {box: [100, 60]}}
wyl-trial-gman:
  frames: 20
  cast: {face: {box: [100, 200]}}
  beats:
    1: {stop: true, collect: gmen}
    20: {stop: true}

WylFailScreen:
  key: WylFailScreen
  frames: 2
  cast: {retry: {box: [100, 50], tap: true, at: [600, 500]}}
  beats:
    1: {retry-button: retry}
    2: {stop: true}

Wyl_0_Map:
  key: WylMap
  like: map-overlay
  with: {inner: WylMap/Inner, frames: 30, first: 2, last: 29}
WylMap/Inner:
  cast:
    introbutt: {is: wyl-trial-node, at: [100, 100]}
    pathad: {is: WylMap/AD}
    pathd: {is: WylMap/D}
    pathe: {is: WylMap/E}
  beats:
    1: {stop: true, map-nodes: true, map-refresh: true}
WylMap/AD:
  frames: 2
  cast: {ad1butt: {is: wyl-trial-node, at: [300, 100]}}
  beats: {1: {stop: true}, 2: {stop: true, map-nodes: ad}}
WylMap/D:
  frames: 8
  cast: {d3butt: {is: wyl-trial-node, at: [500, 100]}}
  beats: {1: {stop: true}, 2: {stop: true, map-nodes: d}}
WylMap/E:
  frames: 6
  cast:
    e1butt: {is: wyl-trial-node, at: [300, 300]}
    e2butt: {is: wyl-trial-node, at: [500, 300]}
  beats: {1: {stop: true}, 2: {stop: true, map-nodes: e}}

Wyl_IntroScene:
  key: WylIntro
  frames: 10
  labels: {mainchoice: 10}
  beats:
    mainchoice: {choice: {options: {boostup: [coin, Up, ad], wait: [coin, Wait, assist]}}}
Wyl_AD0_Boostup:
  key: WylBoostUp
  frames: 5
  labels: {ad: 5}
  beats:
    ad: {choice: {options: {up: [coin, Up, standoff]}}, path: [ad, 2]}

Wyl_D3_Standoff:
  key: WylStandoff
  frames: 89
  labels: {standoff: 89}
  cast:
    grenade: {is: wyl-trial-pick, at: [200, 600]}
    sniper: {is: wyl-trial-pick, at: [400, 600]}
    crossbow: {is: wyl-trial-pick, at: [800, 600]}
    taser: {is: wyl-trial-pick, at: [1000, 600]}
    pembrin: {text: "", at: [300, 450]}
    ellie: {text: "", at: [900, 450]}
  beats:
    standoff:
      stop: true
      path: [d, 4]
      two-part-pick: {key: Wyl, parts: {pembrin: {grenade: Grenade, sniper: Sniper}, ellie: {crossbow: Crossbow, taser: Taser}}}
Wyl_D3_GrenadeCrossbow: {key: WylGrenadeCrossbow, frames: 3, beats: {3: {stop: true}}}
Wyl_D3_GrenadeTaser: {key: WylGrenadeTaser, frames: 3, beats: {3: {stop: true}}}
Wyl_D3_SniperTaser: {key: WylSniperTaser, frames: 3, beats: {3: {stop: true}}}
Wyl_D3_SniperCrossbow:
  key: WylSniperCrossbow
  frames: 3
  cast: {mlgbutton: {box: [80, 80], tap: true, at: [100, 100]}}
  beats: {3: {stop: true, fail: [wyl_snipercrossbow, standoff], options: {mlgbutton: WylMLG}}}
Wyl_D3_MLG:
  key: WylMLG
  frames: 3
  beats: {3: {stop: true, fail: {word: wyl_mlg, retry: standoff, counts: none}}}

Wyl_C2_CE:
  key: WylAssist
  frames: 31
  labels: {assist: 31}
  cast:
    morvash: {is: wyl-trial-number, at: [300, 500]}
    govt: {is: wyl-trial-number, at: [900, 500]}
  beats:
    assist: {stop: true, path: [e, 3], code: [assist, morvash, WylMorvashs, govt, WylGovt]}
Wyl_C2_Government: {key: WylGovt, frames: 3, beats: {3: {stop: true}}}
Wyl_E0_Morvashs:
  key: WylMorvashs
  frames: 30
  labels: {yes: 26}
  cast:
    gman1: {is: wyl-trial-gman, at: [300, 500]}
    gman2: {is: wyl-trial-gman, at: [900, 500]}
    landing: {box: [100, 100], tap: true, at: [640, 150]}
  beats:
    1: {code: [take, nailed, docks, landing, yes]}
    25: {stop: true}
    yes: {stop: true}
)";

class ColdStore : public TrialFixture {
 protected:
  ColdStore() { PackTrial("wyl", Episode, Stagings, {"u_4", "1_1", "s_4"}); }

  // The key may name a scene, such as WylMorvashs, or a label inside one, such as standoff on
  // frame 89 of WylStandoff. A test may call this again to enter anew with the finds made so far.
  WylMain& Play(const std::string& key) { return PlayTrial<WylMain>("wyl", key); }

  // Takes the controller's first child for the running scene, so there must be one and it must be
  // a clip.
  std::string Started() const { return std::string(WylMain::instance->Children().front()->AsClip()->ClassName()); }
};

// Grenade and sniper form one pair, crossbow and taser the other. A scene starts once both pairs
// have a pick, and its key is Wyl plus the two names with pembrin's part first, so taser and then
// sniper still gives WylSniperTaser.
TEST_F(ColdStore, TheTwoPicksOfTheStandOffStartTheirPairsSceneWhicheverComesFirst) {
  struct Case {
    std::vector<const char*> taps;
    const char* started;
  };
  // The third and fifth cases tap twice within one pair: sniper replaces grenade, and a second tap
  // on grenade neither drops it nor fills the other pair.
  for (const Case& each :
       {Case{{"taser", "sniper"}, "Wyl_D3_SniperTaser"}, Case{{"sniper", "taser"}, "Wyl_D3_SniperTaser"},
        Case{{"grenade", "sniper", "taser"}, "Wyl_D3_SniperTaser"},
        Case{{"crossbow", "grenade"}, "Wyl_D3_GrenadeCrossbow"},
        Case{{"grenade", "grenade", "taser"}, "Wyl_D3_GrenadeTaser"}}) {
    Play("standoff");
    for (size_t at = 0; at + 1 < each.taps.size(); ++at) game->Tap(each.taps[at]);
    EXPECT_EQ(Started(), "Wyl_D3_Standoff") << "a pick of one pair alone starts nothing";
    game->Tap(each.taps.back());
    EXPECT_EQ(Started(), each.started) << each.taps.front();
  }

  // A later pick of a pair moves the chosen look, and shows its word.
  Play("standoff");
  game->Tap("grenade");
  game->Tap("sniper");
  EXPECT_EQ(LabelOf("sniper"), "selected");
  EXPECT_EQ(LabelOf("grenade"), "up");
  EXPECT_EQ(Text("pembrin"), "Sniper");
  EXPECT_EQ(Text("ellie"), "");
  EXPECT_EQ(WylMain::instance->GetPath("d"), 4);
}

// The answers depend on endings reached in YevMain: c at 10 opens morvash, c at 9 or a at 9 opens
// govt, and c at 11, which stands for both of c's endings, opens both.
TEST_F(ColdStore, TheTelephoneAnswersOnlyWhatTheAirshipsEndingsAllow) {
  struct Case {
    std::map<std::string, int> airship;
    bool morvash, govt;
  };
  // In the second case c at 10 opens just morvash, so it is a at 9 that adds govt.
  for (const Case& each :
       {Case{{{"c", 11}}, true, true}, Case{{{"a", 9}, {"c", 10}}, true, true}, Case{{{"c", 9}}, false, true},
        Case{{{"c", 10}}, true, false}, Case{{{"b", 9}, {"a", 8}}, false, false}, Case{{{"c", 8}}, false, false}}) {
    Do([&] { YevMain::Create()->paths = each.airship; });
    Play("assist");
    // A number's up label is on frame 2, while its clip starts stopped on frame 1, so the label
    // tells an open number from a shut one.
    EXPECT_EQ(LabelOf("morvash") == "up", each.morvash);
    EXPECT_EQ(LabelOf("govt") == "up", each.govt);
    // With neither number open the tap goes to govt, and the telephone scene must still be running
    // afterwards.
    game->Tap(each.morvash ? "morvash" : "govt");
    const char* started = each.morvash ? "Wyl_E0_Morvashs" : each.govt ? "Wyl_C2_Government" : "Wyl_C2_CE";
    EXPECT_EQ(Started(), started);
    EXPECT_EQ(WylMain::instance->GetPath("e"), 3);
  }
  // By itself, with no airship at all, the Cold Store's telephone answers both.
  Do([] { YevMain::instance = nullptr; });
  Play("assist");
  EXPECT_EQ(LabelOf("morvash"), "up");
  EXPECT_EQ(LabelOf("govt"), "up");
}

// The records are made in another order than they are saved in: the nailed find comes first here,
// yet s_cliff leads the file because shoops is the first collection.
TEST_F(ColdStore, KeepsItsRecordsInTheirOrderAndShowsTheReplayWithoutCountingIt) {
  WylMain& main = Play("WylMorvashs");
  game->Tap("landing");
  game->Tap("gman2");
  Do([&] {
    main.Take("shoops", "cliff");
    main.SetPath("ad", 2);
    main.ShowFail("wyl_snipercrossbow", "standoff");
  });
  EXPECT_EQ(ReadSave("wyl.sav"), Records({"s_cliff", "n_docks", "g_gman2", "f_wyl_snipercrossbow", "tfc1", "p_ad=2"}));
  // The place is the path's name followed by its stage less one, so ad at stage 2 gives ad1.
  EXPECT_EQ(main.mostRecentPath, "ad1");

  // WylMLG raises its fail on frame 3 with counts set to none. Its fail screen shows, but the
  // total stays at 1 and the save at six records.
  WylMain& again = Play("WylMLG");
  game->Step(5);
  EXPECT_EQ(again.totalFailCount, 1);
  EXPECT_EQ(ReadSave("wyl.sav").size(), 6U);
  EXPECT_TRUE(game->Find("{WylFailScreen}"));

  // Clearing the save empties the finds too, so that the next save does not write them back.
  Do([] { WylMain::ClearSave(); });
  EXPECT_TRUE(again.collected["nailed"].empty() && again.collected["gmen"].empty() && again.paths.empty());
  Do([&] { again.SetPath("a", 2); });
  EXPECT_EQ(ReadSave("wyl.sav"), Records({"tfc0", "p_a=2"}));
}

TEST_F(ColdStore, ALandingCountsOnceAndAFigureOnceForEachName) {
  Play("WylMorvashs");
  const auto figures = [] { return WylMain::instance->collected["gmen"]; };
  game->Tap("landing");
  EXPECT_EQ(Frame("{Wyl_E0_Morvashs}"), 26) << "a landing plays its label";
  Play("WylMorvashs");
  game->Tap("landing");
  WylMain& main = *WylMain::instance;
  EXPECT_THAT(main.collected["nailed"], ElementsAre("docks"));
  Do([&] {
    // A name already held makes Take() answer false. Docks, leaf and powerjump then make three,
    // which is the collection's count.
    EXPECT_FALSE(main.Take("nailed", "docks"));
    main.Take("nailed", "leaf");
    main.Take("nailed", "powerjump");
  });
  EXPECT_TRUE(Won("wyl_nailed"));

  // A figure plays on when pressed, and is offered again at its next showing; its name counts once.
  game->Tap("gman1");
  game->Step(3);
  EXPECT_GT(Frame("gman1"), 1);
  Play("WylMorvashs");
  game->Tap("gman1");
  game->Tap("gman2");
  EXPECT_THAT(figures(), UnorderedElementsAre("gman1", "gman2"));
  Play("WylMorvashs");
  // Put straight into the set, past Take(). With gman1 and gman2 already held this makes four
  // names, one short of the count.
  Do([] { WylMain::instance->collected["gmen"].insert({"gman3", "gman4"}); });
  game->Tap("gman1");
  EXPECT_FALSE(Won("wyl_gman"));
  Do([] { WylMain::instance->collected["gmen"].insert("gman5"); });
  // The name gman2 is already held, so this press adds nothing, but it still finds the set at five
  // and wins.
  game->Tap("gman2");
  EXPECT_TRUE(Won("wyl_gman"));
}

// A node's frame 1 is its up label and frame 2 its both label. With b entered instead of d,
// ad1butt stays on 1; with e at 2, one short of the 3 it needs, so does e2butt.
TEST_F(ColdStore, EachJunctionOfTheMapShowsBothRoutesOnceBothOfItsPathsAreEntered) {
  struct Case {
    std::map<std::string, int> paths;
    int junction, telephone;
  };
  for (const Case& each : {Case{{{"ad", 2}, {"a", 2}, {"d", 2}}, 2, 1}, Case{{{"ad", 2}, {"a", 2}, {"b", 2}}, 1, 1},
                           Case{{{"e", 3}, {"c", 2}}, 1, 2}, Case{{{"e", 2}, {"c", 2}}, 1, 1}}) {
    WylMain& main = Play("mainchoice");
    main.paths = each.paths;
    game->Tap("choicemap");
    game->Step(8);
    EXPECT_EQ(Frame("pathad.ad1butt"), each.junction);
    EXPECT_EQ(Frame("pathe.e2butt"), each.telephone);
  }
}

// The line b_acrobatics_stop is listed under lines-without-subtitles, which is why it shows
// although subs is none.
TEST_F(ColdStore, ItsLinesOfTheChaseShowWithTheSubtitlesOffAndTheMapsPlaceOutlivesTheIntro) {
  Do([] { MenuModel::instance->subs = "none"; });
  WylMain& main = Play("standoff");
  Do([&] {
    main.DriveSub("b_acrobatics_stop");
    main.SetPath("d", 4);
  });
  EXPECT_EQ(Text("subsTarget"), "HEY STOP!");
  // The label mainchoice lies in the intro, and going back there must not reset the last place.
  Do([&] { main.StartScene("mainchoice"); });
  EXPECT_EQ(main.mostRecentPath, "d3");
}

}  // namespace
}  // namespace pembrin

namespace pembrin {
namespace {

// The episode's own scenes, as they are packed.
class ColdStoreScenes : public GameFixture {
 protected:
  ColdStoreScenes() {
    Launch(MenuModel::UnlockedWyl);
    game->Wait(31'000);  // its package comes after 30 seconds, and the held start is served then
    game->Until("{Wyl_IntroScene}");
  }
};

TEST_F(ColdStoreScenes, AFailScreenTakesEveryTapAcrossTheStageAndItsRetryActsOnce) {
  game->Start("WylTimed1");
  game->Until("{Wyl_B1_Timed1}", 100);
  // Taken while the option lies uncovered, since the later tap has to hit this same point of the
  // stage through whatever covers it.
  const Point option = game->PointOn("acro");
  game->Until("{Wyl_0_FailScreen}", 14);
  game->Tap(option);
  game->Step(5);
  EXPECT_TRUE(game->Find("{Wyl_B1_Timed1}")) << "the timed option under the fail screen takes no tap";
  EXPECT_FALSE(game->Find("{Wyl_B1_Acrobatics}"));

  // The tool gun's notice waits for one tap on its close button, which shows the fail once.
  game->Start("WylTool");
  game->Until("{Wyl_B2_Toolgun}", 191);
  const int before = EpisodeClassOf("wyl")->instance()->totalFailCount;
  // One point serves both taps, so the second lands there whatever the first did to the button.
  const Point close = game->PointOn("close");
  game->Tap(close);
  game->Tap(close);
  game->Step(20);
  EXPECT_EQ(EpisodeClassOf("wyl")->instance()->totalFailCount, before + 1);
  EXPECT_EQ(View(game->GetPlayer()).failScreens.size(), 1U);
}

// From its last page on, the box to tick to give up is the menu button, and takes a button's looks.
TEST_F(ColdStoreScenes, TheClaimFormsGiveUpBoxLeavesForTheMenuFromItsLastPage) {
  game->Start("WylCommand");
  game->Until("{Wyl_0_FailScreen}");
  game->TakeLog();
  // Twenty-nine taps lead to the last page. The four on failbutt come before it and must not leave
  // the scene, as two on nextbutt2 still follow.
  std::vector<std::string> taps{"herebutt", "nextbutt", "nextbutt", "nextbutt", "nextbutt"};
  taps.insert(taps.end(), 18, "nextbutt2");
  taps.insert(taps.end(), 4, "failbutt");
  taps.insert(taps.end(), 2, "nextbutt2");
  for (const std::string& tap : taps) {
    game->Step(40);
    game->Tap(tap);
  }
  game->Step(40);
  // Going to an unknown scene logs a line with "couldn't", and the whole walk may cause none.
  EXPECT_THAT(game->TakeLog(), Not(Contains(HasSubstr("couldn't"))));
  game->Tap("failbutt");
  game->Step(5);
  EXPECT_TRUE(game->Find("{menu_MainMenu}"));
}

}  // namespace
}  // namespace pembrin
