/*
 * Holds the title with its song until a tap, then plays the exit, stops the music and puts the
 * menu on the stage in the title's place.
 */
#include "game/common/Helpers.h"
#include "game/menu/MainScene.h"
#include "game/screens/MenuScreens.h"
#include "runtime/display/Stage.h"

namespace pembrin {
namespace {

constexpr double TitleVolume = 0.8;

void WaitForTap(Clip& title) {
  title.Stop();
  title.On(Event::Click, "begin", [&title] {
    // Taken off first, so a second tap cannot start the exit again.
    title.Off(Event::Click, "begin");
    title.GotoAndPlay("exittrans");
  });
  Helpers::StartFaderMusic(std::make_shared<FaderSong>("titlesong", TitleVolume));
}

void HandOverToMenu(Clip& title) {
  title.Stop();
  // Without a menu or a stage the title simply stays, halted.
  if (!MainScene::instance || !title.GetStage()) return;
  MainScene::instance->Refresh();
  title.GetStage()->AddChild(MainScene::instance.Shared());
  title.RemoveFromParent();
}

}  // namespace

void DefineTitleScreen(ClassSet& classes) {
  classes.Scripts("Titlescreen")
      .At("waiting", WaitForTap, {.labels = {"exittrans"}, .sounds = {"titlesong"}})
      .At("quiet", [](Clip&) { Helpers::StopFaderMusic(); })
      .At("handover", HandOverToMenu);
}

}  // namespace pembrin
