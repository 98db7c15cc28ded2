/*
 * Keeps the set of achievement ids that have been won and drives the clips that show it. Create
 * has to run first, because it makes the instance that ClearSave reaches for and fills it from the
 * save. Unlock adds an id, writes the file, shows a pop-up and tells the reporter. Toggle puts up
 * the screen, whose scripts call back to wire the header buttons and to set each ticket from the
 * same set.
 */
#include "game/Ach/AchMain.h"

#include "game/common/Helpers.h"
#include "game/common/MenuModel.h"
#include "game/common/SaveFile.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr SaveFile File("ach.sav");

bool IsEnding(const std::string& id) {
  static const std::set<std::string> allEndings{
      "kez_win",      "hix_legal",   "hix_badass",  "hix_sneaky",  "nym_epic",    "nym_aggressive", "nym_undetected",
      "yev_rpe",      "yev_gspi",    "yev_rbh",     "yev_pbt",     "wyl_ca",      "wyl_tb",         "wyl_iro",
      "wyl_pd",       "wyl_gi",      "zun_aending", "zun_bending", "zun_cending", "zun_dending",    "zun_eending",
      "zun_fending",  "zun_gending", "zun_hending", "zun_jending", "zun_kending", "zun_lending",    "zun_mending1",
      "zun_mending2", "zun_nending", "zun_pending", "zun_qending"};
  return allEndings.contains(id);
}

// An ending keeps the background as drawn.
void SetBackground(Container* ticket, const std::string& id) {
  if (IsEnding(id)) return;
  // The search skips the first character because an episode code comes before the word, as in
  // "kez_bios".
  const bool collection = id.find("fails", 1) != std::string::npos || id.find("bios", 1) != std::string::npos;
  Helpers::TryGotoAndStopInside(ticket, "ticketbg", collection ? "failbio" : "default");
}

std::string HeaderButton(std::string_view code) { return "start" + std::string(code); }

}  // namespace

void AchMain::Create(std::string screen, std::string popup, std::shared_ptr<AchievementReporter> reporter) {
  instance = std::make_shared<AchMain>();
  instance->prefab_ = std::move(screen);
  instance->popup_ = std::move(popup);
  instance->steamworks_ = std::move(reporter);
  instance->LoadFromDisk();
}

void AchMain::ClearSave() {
  // Reading again after the deletion empties the set in memory. When the deletion fails, the set
  // is left as it is.
  if (File.Delete()) instance->LoadFromDisk();
}

void AchMain::LoadFromDisk() {
  achievements_.clear();
  for (const auto& record : File.Read()) {
    // Records without the prefix are skipped, and since SaveToDisk writes only this set, the next
    // save drops them from the file.
    if (const auto id = record.After("a_")) achievements_.insert(*id);
  }
}

void AchMain::SaveToDisk() const {
  std::vector<std::string> records;
  records.reserve(achievements_.size());
  for (const std::string& id : achievements_) records.push_back("a_" + id);
  File.Write(records);
}

int AchMain::GetCountForGame(std::string_view code) const { return Helpers::CountPrefixed(achievements_, code); }

void AchMain::Unlock(const Container* container, const std::string& id) {
  Stage* stage = container ? container->GetStage() : nullptr;
  // Leaves before anything is recorded, so an id refused for want of a stage can still be won
  // later.
  if (!stage || achievements_.contains(id)) return;
  Trace("unlocked " + id);
  // Recorded and saved before the pop-up is made, so a pop-up that cannot be made does not cost
  // the player the achievement.
  achievements_.insert(id);
  SaveToDisk();
  // Lives until the function returns, and so spans the making of the ticket, the setting of its
  // value and its way onto the stage.
  const ScriptQueue::Scope untilTheTicketHasItsValue(Player::Get().scripts);
  if (const auto clip = Player::Get().domain->NewClip(popup_); clip && clip->ChildCount() > 0) {
    // The first child of the pop-up has to be the ticket, as it is the one that gets the id and
    // the background.
    DisplayObject& ticket = *clip->Children().front();
    ticket.SetProperty("value", id);
    SetBackground(ticket.AsContainer(), id);
    stage->AddChild(clip);
  }
  if (steamworks_) steamworks_->setAchievement(id);
}

void AchMain::Toggle(Container* container) {
  // A screen that went when the stage was emptied counts as closed.
  if (!container || (showable_ && showable_->GetStage())) return;
  Trace("toggling ach on");
  showable_ = Player::Get().domain->NewClip(prefab_);
  if (showable_) showable_->name = "AchScreen";
  container->AddChild(showable_);
}

void AchMain::Close() {
  if (!showable_) return;
  Trace("toggling ach off");
  // The member is emptied first, so code that runs during the removal finds the screen closed
  // already. The exchanged pointer keeps the clip alive until the call is over.
  std::exchange(showable_, nullptr)->RemoveFromParent();
}

void AchMain::SetupHeader(Clip& screen) {
  const MenuModel& menu = *MenuModel::instance;
  // The frame is the index of the last open slot, hence `<=`: with frame 2, slots 0, 1 and 2 get
  // their buttons.
  for (int slot = 0; slot <= menu.GetMenuUnlockedFrame(); ++slot) {
    SetupHeaderButton(screen, std::string(MenuModel::allGames[slot]));
  }
  ChangeGame(menu.CurrentFrameString());
}

void AchMain::SetupHeaderButton(Clip& screen, const std::string& code) {
  // The code is captured by value, since the click comes long after the caller's string may have
  // gone.
  Helpers::WireButton(screen.Expect(HeaderButton(code)), [this, code] { ChangeGame(code); });
}

void AchMain::ChangeGame(const std::string& code) {
  if (!showable_) return;
  for (int slot = 0; slot <= MenuModel::instance->GetMenuUnlockedFrame(); ++slot) {
    // All open slots are cleared first and the chosen one is marked at the end, so no record of
    // the previous choice is needed.
    Helpers::MarkSelected(showable_->Expect(HeaderButton(MenuModel::allGames[slot])), false);
  }
  Helpers::TryGotoAndStopInside(showable_.get(), "tickets", code + "1");
  Helpers::MarkSelected(showable_->Expect(HeaderButton(code)), true);
}

void AchMain::SetButtonState(Clip& ticket) const {
  const bool secret = ticket.name.starts_with("s_");
  // A ticket named "s_kez_win" stands for the id "kez_win". While locked it shows "secret" in
  // place of its text and picture; once won it looks like any other. A ticket without the prefix
  // shows its own id from the start.
  const std::string id = ticket.name.substr(secret ? 2 : 0);
  const bool unlocked = achievements_.contains(id);
  SetBackground(&ticket, id);
  if (unlocked) ticket.GotoAndStop("won");
  const std::string look = secret && !unlocked ? "secret" : id;
  Helpers::TryGotoAndStopInside(&ticket, "locktext", look);
  if (unlocked) Helpers::TryGotoAndStopInside(&ticket, "lockfg", "unlocked");
  Helpers::TryGotoAndStopInside(&ticket, "lockbg", look);
}

}  // namespace pembrin
