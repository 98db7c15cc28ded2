#include <gmock/gmock.h>

#include "format/Easing.h"
#include "pack/output/KeyFitting.h"
#include "pack/output/Packer.h"
#include "pack/stage/Workshop.h"
#include "runtime/Player.h"
#include "support/TemporaryFolder.h"

namespace pembrin {
namespace {

using testing::HasSubstr;

// The real kit and cast, with one small episode of the test's own.
class Packer : public testing::Test {
 protected:
  Packer() {
    const auto real = std::filesystem::path(PEMBRIN_CONTENT_DIR);
    for (const char* folder : {"kit", "cast"}) {
      std::filesystem::copy(real / folder, content.path / folder, std::filesystem::copy_options::recursive);
    }
    content.Write("packages.yaml", "packages: {trial: {folders: [kez]}}");
    content.Write("kez/episode.yaml", "episode: {code: kez, scale: 2}");
    content.Write("kez/room.svg", R"(<svg><g id="room"><rect width="2000" height="720"/></g></svg>)");
  }

  void Pack(const std::string& staging) {
    content.Write("kez/scene.yaml", staging);
    pack::PackContent(content.path, ApplicationDirectoryOfThisProgram().parent_path() / "sounds", out.path);
  }

  /// The clip "Scene" on the stage, at the scale of its episode.
  Clip& Show(const std::string& staging) {
    Pack(staging);
    player.domain->Join(Package::Open(ToBytes(out.Read("trial.movie"))), {});
    const auto scene = player.domain->NewClip("Scene");
    scene->SetScale(2);
    player.stage->AddChild(scene);
    return *scene;
  }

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
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Pack(bad.first); }, testing::ThrowsMessage<pack::ContentError>(HasSubstr(bad.second)));
  }
}

TEST_F(Packer, TheSubtitleFileHasTheChineseOfEachLine) {
  Pack("lines: {oi: [Oi!, 喂！], well then: [Well., 好吧。]}");
  EXPECT_EQ(out.Read("kez_english.txt"), "oi=喂！\r\nwell then=好吧。\r\n");
}

TEST_F(Packer, AnAuthorsCoordinatesAreTheStagesWhateverTheScaleAndTheCameraStaysInTheSet) {
  Clip& scene = Show(R"(
    Scene:
      frames: 40
      set: room
      cast: {thing: {hit: 100, tap: true, at: [100, 400]}}
      beats:
        1: {thing: {to: [1900, 400], by: 21}}
        30: {camera: {on: thing, zoom: 2}})");
  for (const auto& [frame, x, width] : {std::tuple{1, 50, 100}, {11, 950, 100}, {21, 1850, 100}, {30, 980, 200}}) {
    scene.GotoAndStop(frame);
    const Rect box = scene.Child("thing")->StageBounds();
    EXPECT_NEAR(box.x, x, 1) << frame;
    EXPECT_NEAR(box.width, width, 1) << frame;
  }
}

TEST_F(Packer, ABalloonStaysOnTheStageAndOffTheFacesAndPeopleCarryTheirUnlockers) {
  Clip& scene = Show(R"(
    Scene:
      frames: 30
      set: room
      cast:
        kez_driver: {at: [1210, 290], mutter: [There is no room for this above me at all., 30]}
        kez_guard1: {at: [1000, 290], scale: 0.9})");
  Rect balloon;
  Container::Walk(scene, [&](DisplayObject& each) {
    if (each.ClassName() == "speech-balloon") balloon = each.StageBounds();
  });
  EXPECT_TRUE(!balloon.Empty() && (Rect{0, 0, 1280, 720}.Contains(balloon)));
  for (const auto& [name, id] : {std::pair{"bios_driver", "kez_driver"}, {"bios_guard1", "kez_guard1"}}) {
    const Clip* unlocker = scene.Child(name);
    ASSERT_TRUE(unlocker) << name;
    EXPECT_EQ(unlocker->Property("bio"), id);
    Rect face = unlocker->StageBounds();
    face.height /= 3;
    EXPECT_FALSE(face.Overlaps(balloon)) << name;
  }
}

TEST(KeyFitting, AnEasedMoveAndARestTakeAFewKeysAndTheRestIsExactlyStill) {
  std::vector<pack::Stance> samples(200);
  for (int i = 0; i < 200; ++i)
    samples[i].position.x = 900 * format::Eased(format::Ease::InOut, std::min(i, 60) / 60.0);
  const auto keys = pack::FitKeys(samples, 1, 100);
  ASSERT_EQ(keys.size(), 2);
  EXPECT_EQ(keys[0].ease(), format::Ease::InOut);
  EXPECT_EQ(keys[1].frame(), 61);
  EXPECT_EQ(keys[1].ease(), format::Ease::Hold);
}

}  // namespace
}  // namespace pembrin
