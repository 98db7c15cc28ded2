/*
 * Draws the menu clip and slides it between episodes. Three slot numbers drive it: aimbg_ is the
 * latest choice, targetbg is where the slide is heading and currentbg is the slot shown now.
 * ScrollBackground sets the first two and plays a transition, and PopBackground moves currentbg
 * one slot nearer and saves it.
 */
#include "game/common/Helpers.h"
#include "game/menu/MainScene.h"
#include "runtime/Player.h"

namespace pembrin {

void MainScene::Refresh() {
  const ScriptQueue::Scope untilTheMenuIsWhole(Player::Get().scripts);
  RecountLateFails();
  targetbg = aimbg_ = currentbg;
  RemoveAllChildren();
  Show();
  UpdateButtons(currentbg);
  Helpers::StartFaderMusic(songs_[currentbg]);
  Clip* slider = MenuChild("bgs");
  Helpers::TryGotoAndStop(slider, 1);
  Helpers::TryGotoAndStopInside(slider, "prevbg", CurrentFrameString());
  UpdateBorder();
}

void MainScene::Show() {
  myClip_ = Player::Get().domain->NewClip(prefab_);
  AddChild(myClip_);
}

void MainScene::EvalArrows() {
  Helpers::StartFaderMusic(songs_[aimbg_]);
  for (const std::string_view child : {"lfade", "larrow", "rfade", "rarrow"}) {
    if (Clip* clip = MenuChild(child)) clip->visible = child.starts_with('l') ? aimbg_ > 0 : aimbg_ < unlockedLabel_;
  }
  if (const Clip* slider = MenuChild("bgs")) ShowSkipButton(slider->Child("prevbg"));
}

void MainScene::ShowSkipButton(Clip* panel) const {
  Clip* button = panel ? panel->Expect("skipbutt") : nullptr;
  if (button) button->visible = (currentbg < unlockedLabel_ || seenIntro_) && currentbg != UnlockedZun;
}

void MainScene::SetupBg(Clip* panel) const {
  ShowSkipButton(panel);
  if (panel) panel->GotoAndStop(panel->name == "bgnext" ? NextFrameString() : CurrentFrameString());
}

void MainScene::ScrollLeft() {
  // Counts from targetbg, not currentbg, so a second press during a slide goes one slot further.
  if (targetbg > 0) ScrollBackground(targetbg - 1);
}

void MainScene::ScrollRight() {
  if (targetbg < unlockedLabel_) ScrollBackground(targetbg + 1);
}

void MainScene::ScrollBackground(int slot) {
  if (slot == currentbg || slot == aimbg_) return;
  aimbg_ = slot;
  UpdateButtons(slot);
  EvalArrows();
  targetbg = slot;
  const std::string label = slot > currentbg ? "transR" : "transL";
  // targetbg must be set before this, as FrameDelta reads it: from slot 1 to 3 the delta is 2, so
  // `transRloop` plays, while 1 to 2 plays `transR`.
  Helpers::TryGotoAndPlay(MenuChild("bgs"), FrameDelta() > 1 ? label + "loop" : label);
}

void MainScene::PopBackground() {
  // One step at a time, so a slide from 1 to 3 passes through 2 and takes two calls.
  currentbg = NextFrameNum();
  SaveToDisk();
  for (const char* bubble : {"Kez_fails", "Kez_ach", "Kez_bios"}) Helpers::TryGotoAndPlay(MenuChild(bubble), 1);
}

void MainScene::UpdateBorder() const { Helpers::TryGotoAndStop(MenuChild("borders"), NextFrameString()); }

void MainScene::UpdateButtons(int slot) const {
  const Clip* buttons = MenuChild("gameButtons");
  for (int each = 0; buttons && each <= unlockedLabel_; ++each) {
    Helpers::MarkSelected(buttons->Expect("start" + std::string(allGames[each])), each == slot);
  }
}

}  // namespace pembrin
