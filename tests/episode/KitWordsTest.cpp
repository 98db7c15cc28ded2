/*
 * Runs small scenes written in the staging language through the real Wyl episode and checks what
 * each group of its words does on stage. The text constants hold the episode, its tables, clips
 * and scenes; the fixture packs them before each test, and Play starts the episode at a chosen
 * scene. From there the tests step to a frame, tap or type, and read back texts, labels, logs and
 * sound channels. The frame numbers and names in the tests are those of the stagings, so a change
 * there has to be made in both places.
 */
#include "episode/TrialFixture.h"
#include "game/Wyl/WylMain.h"

namespace pembrin {
namespace {

// The collection's "taken: 2" names the frame that a tapped collectible shows, and words-shoop has
// its second frame for this.
constexpr const char* Episode = R"(
episode:
  code: wyl
  rate: 24
  intro: WordsLines
  first: WordsLines
  fail-screen: WordsFailScreen
  map: {key: WordsMap, name: Words_Map, background: mapbg}
  collections:
    shoops: {tag: s_, count: 3, achievement: bragh, taken: 2}
  buttons:
    map: {is: round-button, with: {icon: icon-map}}
    menu: {is: round-button, with: {icon: icon-menu}}
)";

// One scene for each group of the kit's words, as small as the words allow.
constexpr const char* Stagings = R"(
lines:
  words_radio: ["Come in.", "请讲。"]
  words_narrator: ["Meanwhile.", "与此同时。"]
tables:
  wyl-fails:
    words_slow: {title: Slow, remark: Slow.}
  wyl-places:
    lines: {title: Lines, picture: words-picture, at: g1, node: g1butt, start: {2: WordsLines, 3: WordsControls}}

words-picture: {cast: {face: {box: [0, 0, 1280, 720], color: paper}}}
words-node:
  frames: 4
  stopped: true
  labels: {up: 1, upselect: 3, over: 4}
  cast: {face: {box: [100, 60]}}
Words_0_Map:
  key: WordsMap
  like: map-overlay
  with: {inner: WordsMap/Inner, frames: 30, first: 2, last: 29}
WordsMap/Inner:
  cast: {pathg: {is: WordsMap/G}}
  beats: {1: {stop: true, map-refresh: true}}
WordsMap/G:
  frames: 4
  cast: {g1butt: {is: words-node, at: [300, 300]}}
  beats: {1: {stop: true}, 2: {stop: true, map-nodes: g}, 3: {stop: true, map-nodes: g}}

words-button:
  frames: 3
  stopped: true
  labels: {up: 1, over: 2, selected: 3}
  cast: {face: {box: [100, 60]}}
words-shoop:
  frames: 2
  stopped: true
  cast: {face: {box: [100, 100]}}
  beats: {1: {collect: {of: shoops, counted: false}}}
words-gag:
  frames: 5
  labels: {pressed: 2}
  cast: {fbutton: {is: words-button, at: [100, 100]}}
  beats:
    1: {press-gag: {child: fbutton, key: f}}
words-gag-h:
  like: words-gag
  beats:
    1: {press-gag: {child: fbutton, key: h}}

Words_Lines:
  key: WordsLines
  frames: 20
  cast: {on: {is: words-button, at: [600, 400]}}
  beats:
    1: {cue: words_radio}
    2: {raise-subtitle: true, cue: words_narrator}
    4: {cue: words_radio}
    6: {clear: true}
    8: {raise-subtitle: true, cue: words_narrator}
    10: {stop: true, options: {on: WordsControls, keep-line: true}}

Words_Controls:
  key: WordsControls
  frames: 40
  labels: {run: 20}
  cast:
    fd: {is: words-button, at: [200, 200]}
    gag: {is: words-gag, at: [600, 200]}
    other: {is: words-gag-h, at: [900, 200]}
  beats:
    1: {stop: true, replay: {button: fd, from: run}, system-pointer: hidden, keep-music: {sound: tiptoe, volume: 0.4, from: 0.5, loops: 3}}
    25: {stop: true}
    40: {start: WordsCredits}

Words_Credits:
  key: WordsCredits
  frames: 40
  cast:
    soundtrack: {is: words-button, at: [900, 600]}
    shoop: {is: words-shoop, at: [600, 300]}
  beats:
    10: {ending: {next: none}, standard-buttons: placed}
    40: {start: WordsSlow}

Words_Slow:
  key: WordsSlow
  frames: 30
  beats:
    24: {fail: {word: words_slow, retry: WordsSlow, hands: time, place: lines}}
    30: {stop: true}

WordsFailScreen:
  key: WordsFailScreen
  frames: 2
  cast: {totaltime: {text: " ", at: [600, 300]}}
  beats:
    1: {handed-text: totaltime}
    2: {stop: true}
)";

// Packing happens in the constructor, so each test finds the content in place and only has to call
// Play. A second Play within a test starts the episode over at the given scene.
class KitWords : public TrialFixture {
 protected:
  KitWords() { PackTrial("wyl", Episode, Stagings, {}); }

  WylMain& Play(const std::string& key) { return PlayTrial<WylMain>("wyl", key); }

  /// Whether the subtitle line stands in the lower half of the stage.
  bool Low() const { return game->Require("subsTarget").GetPose().position.y > Stage::StageHeight / 2; }
};

TEST_F(KitWords, ACueWithoutABalloonShowsItsLineAndARaisedLineStaysUpUntilTheNextClearOrScene) {
  Play("WordsLines");
  // This is the line of frame 2, so Play has already run past the cue on frame 1. The expected
  // text is the second of the two that each line holds.
  EXPECT_EQ(Text("subsTarget"), "与此同时。");
  game->Until("{Words_Lines}", 4);
  EXPECT_EQ(Text("subsTarget"), "请讲。");
  EXPECT_FALSE(Low()) << "raised on frame 2, and kept up by the next cue";
  game->Until("{Words_Lines}", 6);
  // The clear on frame 6 does two things: it empties the line and brings it back down.
  EXPECT_EQ(Text("subsTarget"), "");
  EXPECT_TRUE(Low());

  // An option that keeps the line starts its scene under it; the scene's start lowers it.
  game->Until("{Words_Lines}", 10);
  // Frame 8 has raised the line again, and the scene now waits on frame 10 with it up.
  EXPECT_FALSE(Low());
  game->Tap("on");
  EXPECT_TRUE(game->Find("{Words_Controls}"));
  // Without keep-line the text would not outlast the change of scene. The height is not kept: the
  // line is low again at once.
  EXPECT_EQ(Text("subsTarget"), "与此同时。");
  EXPECT_TRUE(Low());
}

TEST_F(KitWords, TheControlsSceneReplaysAtEveryTapHidesThePointerAndKeepsItsMusicFromAnOffset) {
  Play("WordsControls");
  const Stage& stage = *game->GetPlayer().stage;
  EXPECT_FALSE(stage.pointerVisible);
  const auto& channels = game->GetPlayer().sounds.Channels();
  // Channels are searched by the name of their sound, so other sounds playing at the same time do
  // not disturb the test.
  const auto music = std::ranges::find(channels, "tiptoe", [](const auto& each) { return each->GetSound()->name; });
  // An assertion that ends the test, because the lines below dereference the iterator.
  ASSERT_NE(music, channels.end());
  const double length = (*music)->GetSound()->milliseconds;
  // The staging gives the offset in seconds, 0.5, and the channel its position in milliseconds.
  // The margin of 100 covers the two frames or so, of about 42 ms each, that may have run since
  // the start.
  EXPECT_NEAR((*music)->Position(), 500, 100);
  EXPECT_DOUBLE_EQ((*music)->Volume(), 0.4);
  // Two full lengths of the sound in frames at 24 a second: a sound of 3000 ms would give 144
  // steps. One that played a single time would have ended by then.
  game->Step(int(length * 2 / 1000 * 24));
  EXPECT_TRUE((*music)->Playing()) << "in its second loop of three";

  // The first tap comes while the scene waits on frame 1, the second while it waits on frame 25.
  // Both jump to the label run on frame 20 and play the five frames to the stop.
  for (int tap = 0; tap < 2; ++tap) {
    game->Tap("fd");
    EXPECT_EQ(Frame("{Words_Controls}"), 20) << "tap " << tap;
    game->Step(5);
    EXPECT_EQ(Frame("{Words_Controls}"), 25);
  }

  // A letter that is not a gag's leaves it waiting; its own, in either case, plays it once.
  for (const auto& [typed, frame, other] : {std::tuple{'g', 1, 1}, {'F', 2, 1}, {'f', 2, 1}, {'h', 2, 2}}) {
    // The key code is the capital in either case, so F and f differ only in the typed character.
    // In turn, g moves neither gag, F and f concern only the first, and h starts the second while
    // the first stays where it is.
    game->GetPlayer().KeyDown(std::toupper(typed), typed);
    EXPECT_EQ(Frame("gag"), frame) << typed;
    EXPECT_EQ(Frame("other"), other) << typed;
  }

  // However the scene is left, the pointer comes back.
  Do([] { WylMain::instance->StartScene("WordsCredits"); });
  EXPECT_TRUE(stage.pointerVisible);
}

TEST_F(KitWords, CreditsWithoutANextEpisodePlaceTheStandardButtonsAndAFailHandsItsTimeToTheScreen) {
  Play("WordsCredits");
  // A collectible that is never counted looks taken at a tap, and is offered again at its next showing.
  game->Tap("shoop");
  // Frame 2 is the taken look, although the next check finds the collection still empty because
  // the beat says "counted: false".
  EXPECT_EQ(Frame("shoop"), 2);
  EXPECT_TRUE(WylMain::instance->collected["shoops"].empty());
  Play("WordsCredits");
  EXPECT_EQ(Frame("shoop"), 1);
  game->Tap("shoop");
  EXPECT_EQ(Frame("shoop"), 2);

  game->Until("{Words_Credits}", 10);
  // The ending on frame 10 has "next: none", so no button to a following episode may appear among
  // the standard ones.
  EXPECT_FALSE(game->Find("nextbutton"));
  game->Tap("soundtrack");
  EXPECT_EQ(LabelOf("soundtrack"), "over") << "a button's looks";

  // The place of the map starts what its path's stage calls for.
  for (const auto& [stage, started] : {std::pair{2, "Going to WordsLines"}, {3, "Going to WordsControls"}}) {
    // The place lists a scene for stage 2 and another for stage 3. The stage is set before the map
    // opens, since the map's node is refreshed from it.
    Play("WordsCredits").SetPath("g", stage);
    game->Until("{Words_Credits}", 10);
    OpenMap();
    // Empties the log, so that the entry found below can only come from the tap on the node.
    game->TakeLog();
    game->Tap("g1butt");
    EXPECT_THAT(game->TakeLog(), testing::Contains(started)) << "stage " << stage;
  }
  // The node has led into another scene, so the credits are played again to get their menu button
  // back.
  Play("WordsCredits");
  game->Until("{Words_Credits}", 10);

  game->Tap("menu");
  EXPECT_TRUE(game->Find("{menu_MainMenu}"));

  Play("WordsSlow");
  // The fail comes on frame 24, and the scene under it still runs on to its stop on 30.
  game->Until("{Words_Slow}", 30);
  // Frame 24 comes 23 frames after frame 1, at 24 a second.
  EXPECT_NEAR(std::stod(Text("totaltime")), 23.0 / 24, 0.05);
  // The collection and the earlier scenes add no fails, so the one word of WordsSlow is the whole
  // count.
  EXPECT_EQ(WylMain::instance->uniqueFailCount, 1);
}

}  // namespace
}  // namespace pembrin
