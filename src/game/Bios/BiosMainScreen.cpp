/*
 * Runs the bios screen on top of the states that the store keeps. Toggle makes or removes the clip
 * that the page functions work on, and the header and the cards are set up one clip at a time. A
 * click on a card records it as the last one viewed and goes through View, which saves the new
 * state. The last card and page are members of the store and so outlive the clip.
 */
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/common/MenuModel.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

// Set on the tab of an episode whose menu slot is still locked.
constexpr const char* NotEnabled = "not enabled";

}  // namespace

void BiosMain::Toggle(Container* container) {
  // A screen that went when the stage was emptied counts as closed.
  if (showable_ && showable_->GetStage()) {
    Trace("toggling bios off");
    return std::exchange(showable_, nullptr)->RemoveFromParent();
  }
  if (!container) return;
  Trace("toggling bios on");
  showable_ = Player::Get().domain->NewClip(prefab_);
  if (showable_) showable_->name = "BiosScreen";
  container->AddChild(showable_);
}

void BiosMain::View(const std::string& id) {
  // The one step made here is from Unlocked to Viewed. A locked card stays locked, and one already
  // opened causes no further write.
  if (CardState(id) != Unlocked) return;
  bios_[id] = Viewed;
  SaveToDisk();
}

void BiosMain::SetupHeader(Clip* tab) const {
  const size_t underscore = tab ? tab->name.find('_') : std::string::npos;
  if (underscore == std::string::npos) return;
  const std::string code = tab->name.substr(0, underscore);
  if (MenuModel::SlotOf(code) > MenuModel::instance->GetMenuUnlockedFrame()) {
    tab->SetFlag(NotEnabled, true);
  } else if (GetCountForGame(code) > 0) {
    Helpers::TryGotoAndStop(tab, "up");
  }
}

void BiosMain::GotoGamePage(const std::string& code) {
  if (!showable_) return;
  GotoSubPage(code + "1");
  for (const std::string_view game : MenuModel::allGames) {
    Clip* tab = showable_->Expect(std::string(game) + "_bios");
    // A tab of a locked episode is left as it is, unless it is the very one chosen.
    if (tab && (game == code || !tab->Flag(NotEnabled))) Helpers::MarkSelected(tab, game == code);
  }
}

void BiosMain::GotoSubPage(const std::string& label) {
  Helpers::TryGotoAndStopInside(showable_.get(), "buttonPages", label);
  // Only pages of the menu's current episode are remembered: with the menu at "kez", going to
  // "hix1" turns the page but leaves lastPage alone.
  if (label.starts_with(MenuModel::instance->CurrentFrameString())) lastPage = label;
}

void BiosMain::SetButtonState(Clip& box) {
  // The frame names are one step off the states: Unlocked shows "new", and Viewed shows
  // "unlocked".
  if (const int state = CardState(box.name); state != Locked) box.GotoAndStop(state == Unlocked ? "new" : "unlocked");
  Helpers::OnClick(&box, [this, &box] {
    // Stores this card and compares the one before it in a single step, so another click on the
    // same card does not replay the exit.
    if (std::exchange(lastViewed, box.name) == box.name) return;
    // Has to ask before View runs, which turns Unlocked into Viewed.
    if (CardState(box.name) == Unlocked) box.GotoAndStop("unlocked");
    View(box.name);
    Helpers::TryGotoAndPlay(showable_ ? showable_->Expect("card") : nullptr, "exit");
  });
  Helpers::TryGotoAndStopInside(&box, "cardImage", box.name);
}

}  // namespace pembrin
