/*
 * Once the support movie has loaded, brings the shell up: it takes hold of the stage, creates the
 * bios, achievements and menu, and shows the title screen. Timers load three more packages at
 * staggered times, so the title screen does not wait for them. Whether such a load succeeds or
 * fails, a start that was held for want of a package is then tried again.
 */
#include "game/shell/Main.h"

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/menu/MainScene.h"
#include "game/shell/GameLoader.h"
#include "porting/BuildSettings.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {

Main::Main() {
  Trace("2022/2/26 17:08");
  Trace("load classes=====================");
  classes_.Load({[this] { StartUp(); }, FailStartUp});
}

void Main::StartUp() {
  VupAne& bridge = *classes_.Bridge();
  classes_.GetStageReference()->SetStage(GetStage());
  bridge.startAdverts(BuildSettings::Get().advertKey);
  bridge.setDisplayQuality("low");
  stage_ = classes_.GetStageReference()->GetStage();
  if (!stage_) return FailStartUp("the shell is not on the stage");
  bridge.log("getStage");
  stage_->scaleMode = Stage::ScaleMode::ExactFit;

  BiosMain::Create("BioScreen", "BioUnlock");
  AchMain::Create("AchievementScreen", "AchievementUnlocked");
  CreateMenu();
  if (MainScene::instance->fullscreen != 0) stage_->fullScreen = true;

  // Capturing the reference `bridge` by reference binds to the bridge itself, not to a local, so
  // the callback may run after StartUp has returned.
  timers_.emplace_back(30'000, 1, [this, &bridge] {
    LoadLate(wyl_, "", "");
    bridge.log("onWylTimer");
  });
  timers_.emplace_back(60'000, 1, [this, &bridge] {
    bridge.createLogUI();
    LoadLate(zun1_, "loadZun1 ", "Zun1 loaded");
  });
  timers_.emplace_back(100'000, 1, [this] { LoadLate(zun2_, "loadZun2 ", "Zun2 loaded"); });
  for (Timer& timer : timers_) timer.Start();

  const auto title = Player::Get().domain->NewClip("Titlescreen");
  title ? stage_->AddChild(title) : FailStartUp("the shell's package has no title screen");
}

void Main::CreateMenu() {
  MainScene::Themes themes;
  const std::array songs{"song_KezMenu2", "song_PrisonTitle", "song_DiamondMenu",
                         "song_YevMenu",  "song_WylTitle",    "song_Zun"};
  // transform writes through begin() and cannot grow its target, so `themes` must already have
  // room for all six songs, in this order.
  std::ranges::transform(songs, themes.begin(), [](const char* song) { return std::make_shared<FaderSong>(song); });
  MainScene::Create("menu_MainMenu", std::move(themes));

  MainScene& menu = *MainScene::instance;
  menu.clearData = std::bind_front(&Main::ClearData, this);
  menu.startEpisode = std::bind_front(&Main::Start, this);
}

// `step` may capture by reference because it is used only during this call; `complete` copies
// `done` because it may run after the return. With the tag "loadZun1 " the log gets "loadZun1 1",
// "loadZun1 11", "loadZun1 111", then the byte count.
void Main::LoadLate(LatePackage& package, const std::string& tag, const std::string& done) {
  const auto step = [&](const std::string& text) {
    if (!tag.empty()) classes_.Bridge()->log(text);
  };
  const auto fail = [this, &package](const std::string& error) {
    // The error must be stored before held starts are served: Await reads it to refuse the start,
    // and would otherwise hold it again.
    Trace(package.error = error);
    ServeHeldStarts();
  };
  const auto complete = [this, done] {
    if (!done.empty()) classes_.Bridge()->log(done);
    ServeHeldStarts();
  };

  const auto pack = classes_.NewAssetPack();
  step(tag + "1");
  pack->Initialise();
  step(tag + "11");
  auto asset = pack->Open(package.name);
  step(tag + "111");
  if (!asset) return fail(MissingAsset(package.name));
  step(std::to_string(asset->BytesAvailable()));
  Contents bytes = asset->ReadAll();
  step(tag + "1111");
  package.loader.LoadBytes(package.name, std::move(bytes), {complete, fail});
  step(tag + "11111111111 start");
}

}  // namespace pembrin
