/*
 * Packs small stagings written as YAML into a temporary folder, and checks either the fault that
 * the packer throws or the package that it writes. Pack replaces the one staging file and runs the
 * packer; Show also joins the result to a player and puts its clip on the stage, so that bounds
 * and matrices can be measured frame by frame. Other tests open the package and read its steps,
 * episodes and tallies directly. Files other than the staging stay in the folder between the packs
 * of one test, so the order of writes matters.
 */
#include <gmock/gmock.h>

#include "format/Easing.h"
#include "pack/output/KeyFitting.h"
#include "pack/output/Packer.h"
#include "pack/stage/Workshop.h"
#include "package_generated.h"
#include "runtime/Player.h"
#include "support/TrialEpisode.h"

namespace pembrin {
namespace {

using testing::HasSubstr;

// The real kit and cast, with one small episode of the test's own.
class Packer : public testing::Test {
 protected:
  Packer() { WriteTrialEpisode(content, "code: kez, scale: 2", 2000); }

  /// With `sceneCode`, the names of the game's scene code, one a line, for `code:` to name.
  void Pack(const std::string& staging, const std::string& sceneCode = {}) {
    // The staging has the same path every time, so a case replaces the one before it and its fault
    // cannot linger. The list of scene code is handed over only when it is given, even if an
    // earlier call left its file in `out`.
    content.Write("kez/scene.yaml", staging);
    if (!sceneCode.empty()) out.Write("scene-code.txt", sceneCode);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path, "", "",
                      sceneCode.empty() ? "" : out.path / "scene-code.txt");
  }

  /// The clip "Scene" on the stage, at the scale of its episode.
  Clip& Show(const std::string& staging) {
    // The scale of 2 belongs to the episode's settings: the packed clip holds its author's
    // coordinates halved, and only a clip scaled up again measures as it was written. The stage
    // keeps the clip that is returned by reference.
    Pack(staging);
    player.domain->Join(Package::Open(ToBytes(out.Read("trial.movie"))), {});
    const auto scene = player.domain->NewClip("Scene");
    scene->SetScale(2);
    player.stage->AddChild(scene);
    return *scene;
  }

  // `content` is what the packer reads. `out` receives the packages, the subtitles and the stamps,
  // and also holds the list of scene code.
  TemporaryFolder content, out;
  Player player{{}, {}};
};

TEST_F(Packer, BadContentIsRefusedWithItsFileLineAndFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"Scene:\n  cast:\n    anvil: {}", "scene.yaml:3: unknown drawing, clip or cast member 'anvil'"},
      {"Scene:\n  cast:\n    x: {portrait: kez_nobody}", "scene.yaml:3: unknown person 'kez_nobody'"},
      {"Scene:\n  cast:\n    pembrin: {do: gallop}", "scene.yaml:3: unknown pose 'gallop'"},
      {"Scene:\n  cast:\n    pembrin: {mood: wistful}", "scene.yaml:3: unknown mood 'wistful'"},
      {"Scene:\n  cast:\n    pembrin: {speeed: 2}", "scene.yaml:3: unknown key 'speeed'"},
      {"Scene:\n  beats:\n    1: {sound: kazoo}", "scene.yaml:3: unknown sound 'kazoo'"},
      {"Scene:\n  frames: 9\n  beats:\n    10: {coin: {}}", "scene.yaml:4: frame 10 is outside the clip"},
      {"Scene:\n  frames: 9\n  labels: {end: 0}", "scene.yaml:3: frame 0 is outside the clip"},
      {"Scene:\n  cast:\n    x: {text: Far too many words, box: [90, 30]}", "scene.yaml:3: the text overflows its box"},
      {"Scene:\n  cast:\n    pembrin: {say: oi}", "scene.yaml:3: unknown line 'oi'"},
      {"Scene:\n  cast:\n    x: {is: Scene}", "scene.yaml:3: the clip holds itself"},
      {"Scene:\n  cast: {\n", "scene.yaml:3: "},
      {"tables:\n  t: {a: {remark: Off, and on}}", "scene.yaml:2: 'and on' has no value"},
      {"lines:\n  oi: [Oi]", "scene.yaml:2: the line has no Chinese"},
      {"lines:\n  oi: ['', 喂]", "scene.yaml:2: the line has no English"},
  };
  // Packing stops with a ContentError at a fault, so each case holds one fault and gets a pack of
  // its own.
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Pack(bad.first); }, testing::ThrowsMessage<pack::ContentError>(HasSubstr(bad.second)));
  }
}

// What the game would only log when the frame came is refused at once: a step that it has no reader for, and scene
// code that none of its books holds.
TEST_F(Packer, AMisspeltStepSceneCodeOrPickedSceneIsRefusedWithItsFileAndLine) {
  // A step of code is a name, or a list of a name and its arguments. Only the name is looked up
  // here, so 'a.b' passes.
  const std::string books = "log\nstop-loops\n";
  EXPECT_NO_THROW(Pack("Scene:\n  frames: 3\n  beats:\n    1: {code: log}\n    2: {code: [stop-loops, a.b]}", books));
  const std::pair<const char*, const char*> cases[] = {
      {"Scene:\n  frames: 3\n  beats:\n    1: {stpo: true}", "scene.yaml:4: unknown key of a beat 'stpo'"},
      {"Scene:\n  frames: 3\n  beats:\n    1: {fail-txt: failText}", "scene.yaml:4: unknown key of a beat 'fail-txt'"},
      {"Scene:\n  frames: 3\n  beats:\n    1: {code: log}\n    2: {code: [stop-lops, a.b]}",
       "scene.yaml:5: the game has no scene code 'stop-lops'"},
      {"Scene:\n  frames: 3\n  beats:\n    3:\n      code: lgo", "scene.yaml:5: the game has no scene code 'lgo'"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Pack(bad.first, books); }, testing::ThrowsMessage<pack::ContentError>(HasSubstr(bad.second)));
  }

  // Each key that the two parts of a pick can make must be a scene's.
  content.Write("kez/episode.yaml", "episode: {code: kez, intro: KezA, first: KezA}");
  const std::string pick = R"(
Kez_A:
  key: KezA
  frames: 3
  beats:
    3:
      two-part-pick: {key: Kez, parts: {p: {b1: A, b2: B}, q: {b3: C, b4: D}}}
Kez_AC: {key: KezAC}
Kez_AD: {key: KezAD}
Kez_BC: {key: KezBC}
)";
  EXPECT_THAT([&] { Pack(pick, books); }, testing::ThrowsMessage<pack::ContentError>(
                                              HasSubstr("scene.yaml:7: no scene of kez has the key or label 'KezBD'")));
  // With the fourth scene added the same pick passes, which shows that the missing key was its
  // only fault.
  EXPECT_NO_THROW(Pack(pick + "Kez_BD: {key: KezBD}\n", books));
}

TEST_F(Packer, TheSubtitleFileHasTheChineseOfEachLine) {
  // The file is named after the episode's code. Each line is written as its name, which may hold a
  // space, then "=" and the Chinese, and ends in a carriage return and a line feed.
  Pack("lines: {oi: [Oi!, 喂！], well then: [Well., 好吧。]}");
  EXPECT_EQ(out.Read("kez_english.txt"), "oi=喂！\r\nwell then=好吧。\r\n");
}

TEST_F(Packer, AnAuthorsCoordinatesAreTheStagesWhateverTheScaleAndTheCameraStaysInTheSet) {
  // The hit area is 100 wide and centred on its place, so at x = 100 its box begins at 50. The
  // move runs from frame 1 to frame 21, which makes frame 11 its middle.
  Clip& scene = Show(R"(
    Scene:
      frames: 40
      set: room
      cast: {thing: {hit: 100, tap: true, at: [100, 400]}}
      beats:
        1: {thing: {to: [1900, 400], by: 21}}
        30: {camera: {on: thing, zoom: 2}})");
  // At frame 11 the thing is halfway from 100 to 1900, at 1000, and its box begins at 950. At
  // frame 30 the zoom of 2 shows 640 of the set's 2000 units, so the view can begin no further
  // right than 1360; the box at 1850 then shows at (1850 - 1360) * 2 = 980. A camera centred on
  // the thing would show it at 540.
  for (const auto& [frame, x, width] : {std::tuple{1, 50, 100}, {11, 950, 100}, {21, 1850, 100}, {30, 980, 200}}) {
    scene.GotoAndStop(frame);
    const Rect box = scene.Child("thing")->StageBounds();
    EXPECT_NEAR(box.x, x, 1) << frame;
    EXPECT_NEAR(box.width, width, 1) << frame;
  }
}

TEST_F(Packer, ABalloonStaysOnTheStageAndOffTheFacesAndPeopleCarryTheirUnlockers) {
  // The driver stands high on the stage with a long line to mutter, and the guard stands close by,
  // so the balloon has little room and two faces to keep off.
  Clip& scene = Show(R"(
    Scene:
      frames: 30
      set: room
      cast:
        kez_driver: {at: [1210, 290], mutter: [There is no room for this above me at all., 30]}
        kez_guard1: {at: [1000, 290], scale: 0.9})");
  // Stays empty when the walk meets no balloon, which the check below refuses before the overlaps
  // are looked at.
  Rect balloon;
  Container::Walk(scene, [&](DisplayObject& each) {
    if (each.ClassName() == "speech-balloon") balloon = each.StageBounds();
  });
  EXPECT_TRUE(!balloon.Empty() && (Rect{0, 0, 1280, 720}.Contains(balloon)));
  // An unlocker is named "bios_" and the person's id without its "kez_", while its property `bio`
  // holds the whole id.
  for (const auto& [name, id] : {std::pair{"bios_driver", "kez_driver"}, {"bios_guard1", "kez_guard1"}}) {
    const Clip* unlocker = scene.Child(name);
    ASSERT_TRUE(unlocker) << name;
    EXPECT_EQ(unlocker->Property("bio"), id);
    Rect face = unlocker->StageBounds();
    // The top third of the unlocker's box stands for the face; the balloon may cover the rest.
    face.height /= 3;
    EXPECT_FALSE(face.Overlaps(balloon)) << name;
  }
}

// Lettered drawings hold a frame of 131 x 47 about their origin, and the lettered clothes one of 231 x 147; the plain
// drawing is 77 wide. `backwards` has its words drawn mirrored, and must show as drawn.
TEST_F(Packer, LetteringReadsAsDrawnWhicheverWayItsCarriersAndItselfFaceOnEveryFrame) {
  // The widths are the marks by which the walk below tells lettered drawings from the plain one,
  // so a new drawing in this test needs a width of its own.
  const std::string frame = R"(<rect x="-65.5" y="-23.5" width="131" height="47" fill="#fbf1dc"/>)";
  content.Write("kez/lettered.svg", "<svg><g id=\"sack\">" + frame + R"(<text y="8" font-size="20">SWAG</text></g>)" +
                                        "<g id=\"sign\">" + frame + R"(<text y="8" font-size="20">EXIT</text></g>)" +
                                        "<g id=\"backwards\">" + frame +
                                        R"~(<text y="8" font-size="20" transform="scale(-1 1)">IN</text></g>)~" +
                                        R"(<g id="plain"><rect x="-38.5" width="77" height="30"/></g>)" +
                                        R"(<g id="clothes-slogan"><rect x="-115.5" y="-140" width="231" height="147"/>)"
                                        R"(<text y="-50" font-size="20">SLOGAN</text></g></svg>)");
  // The beats at 4, 7 and 10 divide the clip into four stretches. They mirror by facing, by a
  // negative scale, and by a flip with a half turn, which together come to a mirroring from left
  // to right. The lettering is carried by a bird, by a nested clip, in a hand and on clothes.
  Clip& scene = Show(R"(
    people: {kez_slogan: {like: pembrin, clothes: [slogan]}}
    Card:
      frames: 4
      cast: {board: {is: plain}, notice: {is: sign, on: board, at: [0, -40]}}
    Scene:
      frames: 12
      set: room
      cast:
        bird: {is: plain, at: [200, 300], face: left}
        sack: {is: sack, on: bird, at: [0, 40]}
        inside: {is: backwards, on: bird, at: [0, 100]}
        sign: {is: sign, at: [500, 300], face: left}
        card: {is: Card, at: [700, 300], scale: [-1, 1]}
        thief: {is: kez_slogan, at: [900, 600], face: left, holds: sign}
      beats:
        4: {bird: {face: right}, sign: {face: right, scale: [-1, 1]}, thief: {face: right}}
        7: {bird: {scale: [-1, 1]}, sign: {scale: [1, -1], turn: 180}, card: {face: left, scale: 1}}
        10: {bird: {face: left, scale: 1}, sign: {face: left, scale: 1, turn: 0}, thief: {face: left, do: spin}})");
  // Every frame is looked at, not only those with beats, so that a pose that moves between them,
  // such as the spin from frame 10, is covered too.
  for (int at = 1; at <= 12; ++at) {
    scene.GotoAndStop(at);
    int lettered = 0, plainMirrored = 0;
    Container::Walk(scene, [&](DisplayObject& each) {
      const Artwork* art = each.AsArtwork();
      if (!art || each.ClassName() != "Shape") return;
      const Matrix seen = each.StageMatrix();
      // A negative determinant means mirrored. A turn leaves it positive, so lettering that is
      // only turned or upside down does not count.
      const bool mirrored = seen.a * seen.d - seen.b * seen.c < 0;
      // A drawing's box is rounded out to whole units.
      const double width = art->Box().width;
      // A frame from -65.5 to 65.5 is rounded out to -66 and 66, which makes 132. In the same way
      // 231 becomes 232, and the plain 77 becomes 78.
      if (width == 132 || width == 232) {
        ++lettered;
        EXPECT_FALSE(mirrored) << "a lettered drawing " << width << " wide reads mirrored at frame " << at;
      }
      // Both the bird and the card's board are plain. The bird is mirrored on frames 1 to 3 by
      // facing left, on 7 to 9 by its scale, and from 10 by facing left again. The board must
      // never add to the count.
      plainMirrored += width == 78 && mirrored;
    });
    // The sack, the drawn-backwards bag, the sign, the card's sign, the held sign and the shirt.
    EXPECT_EQ(lettered, 6) << at;
    // The bird still faces the way it is staged; the card, lettered within, is turned back whole with its board.
    EXPECT_EQ(plainMirrored, int(at < 4 || at >= 7)) << at;
  }
}

TEST(KeyFitting, AnEasedMoveAndARestTakeAFewKeysAndTheRestIsExactlyStill) {
  // Sample i is frame i + 1. The position eases from 0 to 900 over the samples 0 to 60 and then
  // stays, so the rest begins at frame 61.
  std::vector<pack::Stance> samples(200);
  for (int i = 0; i < 200; ++i)
    samples[i].position.x = 900 * format::Eased(format::Ease::InOut, std::min(i, 60) / 60.0);
  const auto keys = pack::FitKeys(samples, 1, 100);
  // One eased key must cover the whole move, and one that holds the 139 samples after it. More
  // keys would mean that the fit had missed the curve or had found movement in the rest.
  ASSERT_EQ(keys.size(), 2);
  EXPECT_EQ(keys[0].ease(), format::Ease::InOut);
  EXPECT_EQ(keys[1].frame(), 61);
  EXPECT_EQ(keys[1].ease(), format::Ease::Hold);
}

// A small episode: an intro with a choice of two, a fail that retries the choice, and the table of its fails.
constexpr std::string_view SmallEpisode =
    R"(episode: {code: kez, scale: 2, intro: KezIntro, first: pick, fittings: [KezFit]}
tables:
  kez-fails:
    kez_soggy: {title: Soggy, remark: Damp.}
)";

// Option b leads to `other`.
std::string SmallScenes(const std::string& other = "KezWet") {
  return R"(
Intro:
  key: KezIntro
  frames: 10
  labels: {pick: 10}
  beats:
    pick: {choice: {options: {a: [coin, A, KezWet], b: [coin, B, )" +
         other + R"(]}}}
Wet:
  key: KezWet
  frames: 10
  beats:
    9: {fail: [kez_soggy, pick]}
    10: {stop: true}
Fit:
  key: KezFit
)";
}

TEST_F(Packer, TheScenesOfAnEpisodeMustLeadToOneAnotherAndRaiseEachFailOfItsTableOnce) {
  content.Write("kez/episode.yaml", SmallEpisode);
  // The unchanged scenes must pass first, or the faults below would prove nothing about the clip
  // that is added to them.
  ASSERT_NO_THROW(Pack(SmallScenes()));
  // The clip S begins on line 16 of the staging.
  const std::pair<std::string, const char*> cases[] = {
      {"  key: KezS\n  beats:\n    1: {start: Nowhere}",
       "scene.yaml:19: no scene of kez has the key or label 'Nowhere'"},
      {"  key: KezS\n  beats:\n    1: {fail: [kez_soggy, Elsewhere]}",
       "scene.yaml:19: no scene of kez has the key or label 'Elsewhere'"},
      {"  key: KezS\n  beats:\n    1: {fail: [kez_soggy, pick]}", "another scene raises the fail 'kez_soggy' too"},
      {"  key: KezS\n  beats:\n    1: {fail: kez_dry}",
       "scene.yaml:19: the fail 'kez_dry' has no row in the table kez-fails"},
      {"  key: KezS\n  labels: {pick: 1}", "the label 'pick' is held by the scenes 'KezIntro' and 'KezS'"},
      {"  key: KezWet", "scene.yaml:9: another scene has the key 'KezWet'"},
      {"  beats:\n    1: {play: nowhere}", "scene.yaml:18: the clip has no label 'nowhere'"},
      {"  beats:\n    1: {press-gag: donut}", "scene.yaml:18: a press gag needs the label 'pressed'"},
  };
  for (const auto& [clip, fault] : cases) {
    SCOPED_TRACE(clip);
    // Option b leads to KezS, so that the added clip is not refused as one that nothing leads to.
    // Three of the cases give no scene that key, and their own fault must be reported before the
    // option's missing target.
    const std::string staging = SmallScenes("KezS") + "S:\n" + clip + "\n";
    EXPECT_THAT([&] { Pack(staging); }, testing::ThrowsMessage<pack::ContentError>(HasSubstr(fault)));
  }
  // Here both options lead to KezWet, so KezS has a key and no way in.
  EXPECT_THAT([&] { Pack(SmallScenes() + "S:\n  key: KezS\n"); },
              testing::ThrowsMessage<pack::ContentError>(
                  HasSubstr("scene.yaml:17: nothing leads to the scene 'KezS' from KezIntro")));
  // Rows of a table may be spread over several files, and this one adds a second fail to
  // kez-fails. The file stays in the folder, which is why this case comes last.
  content.Write("kez/more.yaml", "tables:\n  kez-fails:\n    kez_lost: {title: Lost, remark: Gone.}\n");
  EXPECT_THAT([&] { Pack(SmallScenes()); }, testing::ThrowsMessage<pack::ContentError>(
                                                HasSubstr("more.yaml:3: no scene raises the fail 'kez_lost'")));
}

// The order of steps within a frame is the packer's and not the author's: the beat is written
// start, stop, clear, path, unlock, and must come out as Clear, Unlock, Path, Stop, Start.
TEST_F(Packer, AStagingWritesItsScriptFrameByFrameInTheOrderInWhichItRuns) {
  content.Write("kez/episode.yaml", SmallEpisode);
  Pack(SmallScenes("KezS") + R"(S:
  key: KezS
  frames: 12
  beats:
    1: {start: KezWet, stop: true, clear: true, path: [a, 2], unlock: kez_win}
    5: {pembrin: {say: [kez_hello, 9]}}
lines:
  kez_hello: ["Hello.", "你好。"]
)");
  const auto package = Package::Open(ToBytes(out.Read("trial.movie")));
  ASSERT_TRUE(package);
  std::vector<std::string> steps;
  for (uint32_t index = 0; index < package->ClipCount(); ++index) {
    const auto clip = package->GetClip(index);
    if (clip->name != "S") continue;
    for (const auto& step : clip->steps) {
      // Only the first argument is shown, so the path [a, 2] reads as "Path a" and its number is
      // not checked here.
      steps.push_back(std::to_string(step.frame) + " " + format::EnumNameOp(step.op) +
                      (step.args.empty() ? "" : " " + std::string(step.args.front())));
    }
  }
  // The last step has no beat of its own: the line said at frame 5 until 9 becomes a Cue at 5 and
  // a Clear at 9.
  EXPECT_THAT(steps, testing::ElementsAre("1 Clear", "1 Unlock kez_win", "1 Path a", "1 Stop", "1 Start KezWet",
                                          "5 Cue kez_hello", "9 Clear"));
  ASSERT_EQ(package->Episodes().size(), 1);
  const auto& episode = *package->Episodes().front();
  ASSERT_EQ(episode.labels.size(), 1);
  // A label is stored with the key of the scene that holds it, so a retry by label can find its
  // scene.
  EXPECT_EQ(episode.labels.front()->name + " " + episode.labels.front()->target, "pick KezIntro");
  EXPECT_THAT(episode.fails, testing::ElementsAre("kez_soggy"));
}

// Scene code may take a table's rows for its arguments, so that its data is written as a table and checked as one.
TEST_F(Packer, SceneCodeTakesTheRowsOfATableAndARowWithoutAFieldIsRefused) {
  const std::string books = "log\n";
  const std::string table = R"(tables:
  pairs:
    a: {first: rpe, second: ca, also: [iro, tb]}
    b: {first: gspi, second: gi, also: none}
)";
  // The rows are spread out in the place where they stand between the other arguments. Each row
  // gives its key and then the fields asked for, in that order; a list is joined by spaces, so
  // `also: [iro, tb]` becomes "iro tb". The field `first` is not asked for and does not appear.
  Pack(table + "Scene:\n  frames: 3\n  beats:\n    2: {code: [log, {rows: pairs, fields: [second, also]}, end]}",
       books);
  const auto package = Package::Open(ToBytes(out.Read("trial.movie")));
  ASSERT_TRUE(package);
  std::vector<std::string> args;
  for (uint32_t index = 0; index < package->ClipCount(); ++index) {
    const auto clip = package->GetClip(index);
    if (clip->name != "Scene") continue;
    // Each step replaces the arguments of the one before, which is enough for a clip with a single
    // step.
    for (const auto& step : clip->steps) args.assign(step.args.begin(), step.args.end());
  }
  EXPECT_THAT(args, testing::ElementsAre("log", "a", "ca", "iro tb", "b", "gi", "none", "end"));

  const std::pair<const char*, const char*> cases[] = {
      {"    2: {code: [log, {rows: pairs, fields: [first, third]}]}", "scene.yaml:3: 'third' is missing"},
      {"    2: {code: [log, {rows: pears, fields: [first]}]}", "scene.yaml:8: there is no table 'pears'"},
      {"    2: {code: [log, {rows: pairs, field: [first]}]}", "scene.yaml:8: unknown key 'field'"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Pack(table + "Scene:\n  frames: 3\n  beats:\n" + bad.first, books); },
                testing::ThrowsMessage<pack::ContentError>(HasSubstr(bad.second)));
  }
}

TEST_F(Packer, AnEpisodesRulesAreDataOfItsSettingsAndAMistakeInThemIsRefused) {
  content.Write("zun/episode.yaml", "episode: {code: zun, fails: 3}");
  // Replacing nothing at the place of "fittings" inserts the settings before it, inside the braces
  // of the episode. The endings are the stores of the first, the second and both.
  content.Write("kez/episode.yaml",
                std::string(SmallEpisode)
                    .replace(SmallEpisode.find("fittings"), 0,
                             "endings: {a: [9, 10, 11]}, saves: [total, fails], aliases: {KezAgain: pick}, "));
  Pack(SmallScenes());
  const auto package = Package::Open(ToBytes(out.Read("trial.movie")));
  ASSERT_TRUE(package);
  const auto& told = *package->Episodes().front();
  EXPECT_THAT(told.saves, testing::ElementsAre("total", "fails"));
  ASSERT_EQ(told.endings.size(), 1);
  EXPECT_EQ(std::tuple(told.endings[0]->stage, told.endings[0]->second, told.endings[0]->both), std::tuple(9, 10, 11));
  std::map<std::string, int> fails;
  // An episode needs no scenes to be tallied. For kez the count is the one row of its table, since
  // its settings give none yet; for zun it is the 3 of its settings.
  for (const TallyModel& tally : package->Tallies()) fails[std::string(tally.code)] = tally.fails;
  EXPECT_EQ(fails["kez"], 1) << "the rows of its table";
  EXPECT_EQ(fails["zun"], 3) << "as its settings say, before it has scenes";

  // Settings that count fails still to come tell them, and the table may not outgrow them.
  content.Write("kez/episode.yaml", std::string(SmallEpisode).replace(SmallEpisode.find("fittings"), 0, "fails: 4, "));
  Pack(SmallScenes());
  const auto partial = Package::Open(ToBytes(out.Read("trial.movie")));
  // Written over the earlier counts, so kez must now read 4 although its table still has one row.
  for (const TallyModel& tally : partial->Tallies()) fails[std::string(tally.code)] = tally.fails;
  EXPECT_EQ(fails["kez"], 4) << "with one of its four scenes written";

  // Both endings must store more than the larger of the two, so 10 after 9 and 10 is refused. A
  // count of fails may exceed the rows of the table, as 4 did above, but not fall short of them,
  // as 0 does.
  const std::pair<const char*, const char*> cases[] = {
      {"saves: [fails, donuts]", "a save keeps fails, total, paths, collections or recent"},
      {"endings: {a: [9, 10]}", "two endings are [first, second, both]"},
      {"endings: {a: [9, 10, 10]}", "both endings store more than either"},
      {"aliases: {KezAgain: nowhere}", "no scene of kez has the key or label 'nowhere'"},
      {"aliases: {KezIntro: pick}", "the alias 'KezIntro' is the key of a scene"},
      {"fails: 0", "the table of fails has 1 rows"},
  };
  for (const auto& [rule, fault] : cases) {
    // Each rule goes into a fresh copy of the settings, so the faults do not add up.
    content.Write("kez/episode.yaml",
                  std::string(SmallEpisode).replace(SmallEpisode.find("fittings"), 0, std::string(rule) + ", "));
    EXPECT_THAT([&] { Pack(SmallScenes()); }, testing::ThrowsMessage<pack::ContentError>(HasSubstr(fault))) << rule;
  }
}

// The scene table of a package, by key.
std::map<std::string, std::string> ScenesOf(const Package& package) {
  // Joins the scenes of all the package's episodes. The map sorts them by key, and the checks that
  // use it rely on that order.
  std::map<std::string, std::string> scenes;
  for (const auto& told : package.Episodes()) {
    for (const auto& scene : told->scenes) scenes[scene->name] = scene->target;
  }
  return scenes;
}

TEST_F(Packer, AnEpisodeInTwoPackagesIsCheckedAsOneAndEachPackageHoldsItsOwnScenes) {
  // The folder kez/late lies within kez but is claimed by the part trial2, so its clips go to the
  // second package.
  content.Write("packages.yaml", "packages: {trial: {folders: [kez], parts: {trial2: [kez/late]}}}");
  content.Write("kez/episode.yaml", SmallEpisode);
  // The scene Wet moves into the part's folder. The staging packed below is therefore cut off at
  // its heading, since two scenes may not share the key KezWet.
  content.Write("kez/late/wet.yaml",
                "lines:\n  drip: [Drip., 滴。]\nWet:\n  key: KezWet\n  frames: 10\n  cast: {r: {is: room}}\n"
                "  beats:\n    2: {pembrin: {say: [drip, 5]}}\n    9: {fail: [kez_soggy, pick]}\n"
                "    10: {stop: true}\n");
  // The first package's choice starts a scene of the second, whose retry comes back; the second draws the first's art.
  Pack(SmallScenes().substr(0, SmallScenes().find("Wet:")) + "Fit:\n  key: KezFit\n");
  const auto first = Package::Open(ToBytes(out.Read("trial.movie")));
  const auto second = Package::Open(ToBytes(out.Read("trial2.movie")));
  ASSERT_TRUE(first && second);
  EXPECT_THAT(ScenesOf(*first), testing::ElementsAre(testing::Key("KezFit"), testing::Key("KezIntro")));
  EXPECT_THAT(ScenesOf(*second), testing::ElementsAre(testing::Pair("KezWet", "Wet")));
  // Intro, fails and labels are those of the whole episode and must be the same in both packages,
  // although the label's scene is only in the first. The scenes alone are divided.
  for (const auto* package : {first.get(), second.get()}) {
    const auto& told = *package->Episodes().front();
    EXPECT_EQ(told.intro, "KezIntro");
    EXPECT_THAT(told.fails, testing::ElementsAre("kez_soggy"));
    ASSERT_EQ(told.labels.size(), 1);
    EXPECT_EQ(told.labels.front()->target, "KezIntro");
  }
  EXPECT_EQ(out.Read("kez_english.txt"), "drip=滴。\r\n") << "one subtitle file for the episode";

  // The folder hix is not within kez, the only folder of the entry, so it cannot be a part of it.
  content.Write("packages.yaml", "packages: {trial: {folders: [kez], parts: {trial2: [hix]}}}");
  EXPECT_THAT(
      [&] { Pack("Fit:\n  key: KezFit\n"); },
      testing::ThrowsMessage<pack::ContentError>(HasSubstr("a part's folder lies within the folders of its entry")));
}

// Naming a package packs that one alone. The dependency file, named after the stamp, tells the
// build which files to watch: those of the package's own folder and of folders that no package
// claims, such as the kit, but not those of another package.
TEST_F(Packer, APackageIsMadeOfItsOwnFoldersAndTheUnclaimedOnesAndSaysSoToTheBuild) {
  content.Write("packages.yaml", "packages: {trial: {folders: [kez]}, other: {folders: [hix]}}");
  content.Write("hix/episode.yaml", "episode: {code: hix}");
  content.Write("hix/cell.svg", R"(<svg><g id="cell-door"><rect width="20" height="40"/></g></svg>)");
  const auto stamp = out.path / "trial.stamp";
  pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path, "trial",
                    stamp);
  const std::string depfile = out.Read("trial.stamp.d");
  EXPECT_THAT(depfile, testing::StartsWith(stamp.string() + ":"));
  EXPECT_THAT(depfile, HasSubstr("kez/room.svg"));
  EXPECT_THAT(depfile, HasSubstr("kit/map.yaml"));
  EXPECT_THAT(depfile, testing::Not(HasSubstr("hix/cell.svg")));
  EXPECT_TRUE(out.Has("trial.movie"));
  EXPECT_FALSE(out.Has("other.movie"));

  // Pack names no package. A drawing that another package claims is refused with the name of its
  // owner, not reported as unknown.
  EXPECT_THAT([&] { Pack("Scene:\n  cast:\n    door: {is: cell-door}"); },
              testing::ThrowsMessage<pack::ContentError>(
                  HasSubstr("scene.yaml:3: 'cell-door' belongs to the package other, not to trial")));
}

TEST_F(Packer, ClipsPackedSideBySideMakeTheSamePackageEveryTimeAndKeepWhatTheyShareOnce) {
  // Each of the 24 scenes holds the same clip, and their texts repeat in threes: "Words 0", "Words
  // 1" and "Words 2" are each used by eight scenes.
  std::string stagings = "Shared:\n  cast: {coin: {}}\n";
  for (int scene = 0; scene < 24; ++scene) {
    stagings += "S" + std::to_string(scene) + ":\n  cast: {a: {is: Shared}, b: {text: Words " +
                std::to_string(scene % 3) + "}}\n";
  }
  Pack(stagings);
  const std::string first = out.Read("trial.movie");
  Pack(stagings);
  // The two packages are compared byte for byte, so a clip order that depended on which clip was
  // finished first would show here.
  EXPECT_EQ(out.Read("trial.movie"), first);

  const auto package = Package::Open(ToBytes(first));
  ASSERT_TRUE(package);
  int shared = 0, scenes = 0;
  for (uint32_t index = 0; index < package->ClipCount(); ++index) {
    // "Shared" begins with an S too, so it is kept out of the count of scenes.
    shared += package->ClipName(index) == "Shared";
    scenes += package->ClipName(index).starts_with("S") && package->ClipName(index) != "Shared";
  }
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(scenes, 24);
}

}  // namespace
}  // namespace pembrin
