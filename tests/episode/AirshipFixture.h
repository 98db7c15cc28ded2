#pragma once

#include "episode/TrialFixture.h"
#include "game/Yev/YevMain.h"

namespace pembrin {

/// A small airship of the test's own, packed from stagings with the real kit and cast, and played by the real game and
/// its scene code.
class AirshipFixture : public TrialFixture {
 protected:
  static constexpr const char* Episode = R"(
episode:
  code: yev
  rate: 24
  scale: 1.5
  intro: YevIntro
  first: mainchoice
  fail-screen: YevFailScreen
  endings: {a: 9, b: 9, c: 9}
  fittings: [YevKeypad]
  buttons:
    map: {is: round-button, with: {icon: icon-map}}
    menu: {is: round-button, with: {icon: icon-menu}}
    ach: {as: achievements, is: round-button, with: {icon: icon-star}}
    bio: {as: bios, is: round-button, with: {icon: icon-person}}
)";

  void Pack(const std::string& stagings, const Records& mainSave = {"u_3", "1_1", "s_3"}) {
    PackTrial("yev", Episode, stagings, mainSave);
  }

  YevMain& Play(const std::string& key) { return PlayTrial<YevMain>("yev", key); }

  static int Quest() { return YevMain::instance->goronStage; }
};

}  // namespace pembrin
