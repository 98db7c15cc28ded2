/*
 * Commands go in as text lines through Driver::Execute and come back as JSON, with ok, error, log
 * or node to check. Install writes a one-scene package into the temporary folder and pairs it with
 * script code whose handlers trace their events, so a command's log shows which clip it reached.
 * Each test has its own folder and driver and starts on frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "runtime/base/Trace.h"
#include "runtime/display/Clip.h"
#include "support/PackageBuilder.h"
#include "support/TemporaryFolder.h"

namespace pembrin {
namespace {

/// An app of one scene: two bells and a cupboard with a third, and from frame 5 a lid over the right half of one.
class Driving : public testing::Test {
 protected:
  // Install writes into folder, so folder must be declared before driver to be constructed by now.
  Driving() : driver(Install()) {}

  Driver::Options Install() const {
    PackageBuilder art;
    const auto square = art.Panel({0, 0, 100, 100});
    const auto bell = art.Clip("hall/bell_1", {.placements = {{square}}});
    const auto cupboard = art.Clip("", {.placements = {{bell, "bell"}, {art.Text("Ring", {0, 200, 90, 40}), "sign"}}});
    // Later placements lie on top. From frame 5 one lid spans x 230 to 330 and leaves 200 to 230
    // of the second bell free, while the other covers the first bell entirely.
    art.Clip("Hall", {.frames = 50,
                      .placements = {{.symbol = bell, .name = "bell", .at = {100, 0}},
                                     {.symbol = bell, .name = "bell", .at = {200, 0}},
                                     {.symbol = cupboard, .name = "cupboard", .at = {300, 0}},
                                     {.symbol = square, .first = 5, .at = {230, 0}},
                                     {.symbol = square, .first = 5, .at = {100, 0}}},
                      .labels = {{"lids", 5}},
                      .cues = {{art.Sound("hum", 9000)}}});
    folder.Write("fixture.movie", ToText(art.File()));

    PackageCode code;
    code.defineClasses = [](ClassSet& classes) {
      classes.Scripts("hall/bell_1").At(1, [](Clip& self) {
        for (const auto type : {Event::RollOver, Event::MouseDown, Event::Click}) {
          self.On(type, "log",
                  [&self](Event& event) { Trace(event.type + std::to_string(int(self.StageBounds().x))); });
        }
      });
    };
    code.makeRoot = [](ClassDomain& domain, Stage* stage) {
      stage->On(Event::KeyDown, "log",
                [](Event& key) { Trace(std::to_string(key.keyCode) + " " + std::to_string(key.charCode)); });
      // At this rate a frame lasts longer than any wait here, so time can pass without the scene
      // moving.
      stage->On(Event::Deactivate, "freeze", [stage] { stage->frameRate = 1e-7; });
      stage->On(Event::Activate, "thaw", [stage] { stage->frameRate = 24; });
      return domain.NewClip("Hall");
    };
    return {folder.path, folder.path, "fixture", {{"fixture", code}}};
  }

  nlohmann::json Do(const std::string& line) {
    auto answer = driver.Execute(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
    return answer;
  }
  std::string LogOf(const std::string& line) { return Do(line)["log"].dump(); }
  int Frame() { return Do("tree {Hall}")["node"]["frame"]; }

  TemporaryFolder folder;
  Driver driver;
};

TEST_F(Driving, StepWaitAndUntilRunTheClockAndOnlyWaitWorksInTheBackground) {
  Do("step 3");
  EXPECT_EQ(Frame(), 4);
  // At 24 frames a second, 1000 ms are 24 frames: 4 + 24 = 28.
  Do("wait 1000");
  EXPECT_EQ(Frame(), 28);
  // A condition that already holds returns without a frame passing, as the check for 28 below
  // confirms.
  Do("until {Hall} 28");
  Do("until cupboard");
  EXPECT_EQ(Frame(), 28);
  Do("until {Hall} 31");
  // The sound began on frame 1, and 30 frames at 24 a second are 1250 ms.
  EXPECT_NEAR(Do("state")["sounds"][0]["position"].get<double>(), 1250, 0.01);

  Do("focus off");
  EXPECT_EQ(driver.Execute("step 1")["ok"], false);
  EXPECT_EQ(driver.Execute("until {Hall} 32")["ok"], false);
  Do("wait 60000");
  EXPECT_EQ(Frame(), 31);
  Do("focus on");
  Do("step 1");
  EXPECT_EQ(Frame(), 32);
}

TEST_F(Driving, TargetsAreFoundNearestAndTopmostFirst) {
  // The bell at 200 is placed after the one at 100, so it comes first; the cupboard's bell is a
  // level deeper and needs its path.
  for (const auto& [target, x] : std::map<std::string, int>{
           {"bell", 200}, {"bell[1]", 100}, {"{Hall}.{hall/bell_1}", 200}, {"cupboard.bell", 300}}) {
    EXPECT_EQ(Do("tree " + target)["node"]["bounds"], nlohmann::json({x, 0, 100, 100})) << target;
  }
  Do("step 5");
  auto hall = Do("tree")["node"]["children"][0];
  EXPECT_EQ(hall["label"], "lids");
  EXPECT_EQ(hall["frames"], 50);
  EXPECT_EQ(hall["children"][2]["children"][1]["text"], "Ring");
}

TEST_F(Driving, PointerAndKeysGoThroughRealHitTestingWithoutAFramePassing) {
  EXPECT_EQ(LogOf("hover bell[1]"), R"(["rollOver100"])");
  EXPECT_EQ(LogOf("press 150 50"), R"(["mouseDown100"])");
  EXPECT_EQ(LogOf("release bell[1]"), R"(["click100"])");
  EXPECT_EQ(LogOf("key 70 102"), R"(["70 102"])");
  EXPECT_EQ(Frame(), 1);
  Do("step 4");
  // The middle of this bell, x 250, is under the lid, so the tap must pick a point that is still
  // free.
  EXPECT_EQ(LogOf("tap bell"), R"(["rollOver200","mouseDown200","click200"])") << "beside the lid";
  EXPECT_EQ(driver.Execute("tap bell[1]")["ok"], false) << "wholly covered";
}

TEST_F(Driving, ABadCommandIsAnErrorAndTheDriverGoesOn) {
  for (const char* line : {"", "dance", "step", "step -1", "step 1x", "wait nan", "paint maybe", "tap nobody",
                           "tap {Hall", "tree bell.", "tree bell[x]", "shot /nowhere/at/all.png", "until {Hall} 51"}) {
    auto answer = driver.Execute(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  Do("shot " + (folder.path / "shot.png").string());
  // A PNG holds its width and height as big-endian words from byte 16: 0x0500 and 0x02d0. The
  // explicit length keeps the zero bytes in the string.
  EXPECT_EQ(folder.Read("shot.png").substr(16, 8), std::string("\0\0\5\0\0\0\2\xd0", 8)) << "1280 x 720";
}

}  // namespace
}  // namespace pembrin
