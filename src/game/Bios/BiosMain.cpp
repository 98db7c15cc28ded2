/*
 * Keeps the state of each collected bio by its id, and saves it whenever one is added. A click on
 * an unlocker runs through Unlock, which shows a pop-up, to Collect, which SilentUnlock calls
 * directly. Collect stores the bio, writes the file and lets CheckTotal see whether the episode is
 * complete. Create must come before ClearSave, which works on the instance. A bio that is not in
 * the map is Locked.
 */
#include "game/Bios/BiosMain.h"

#include "game/Ach/AchMain.h"
#include "game/common/Helpers.h"
#include "game/common/MenuModel.h"
#include "game/common/SaveFile.h"
#include "game/common/Tallies.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr SaveFile File("bios.sav");
constexpr double PopupOffset = 15;

}  // namespace

void BiosMain::Create(std::string screen, const std::string& popup) {
  instance = std::make_shared<BiosMain>();
  instance->prefab_ = std::move(screen);
  instance->LoadFromDisk();
  for (auto& clip : instance->popupPool_) {
    clip = Player::Get().domain->NewClip(popup);
    // All entries come from the same class, so when one cannot be made the rest are not tried and
    // stay null.
    if (!clip) break;
    // A pop-up appears right at the pointer, where it would otherwise catch the clicks meant for
    // what lies under it.
    clip->mouseEnabled = clip->mouseChildren = false;
    clip->GotoAndStop(1);
  }
  // Comes after loading and adds only what is missing, so a first bio that was saved as Viewed
  // stays so.
  instance->bios_.try_emplace(FirstBio, Unlocked);
}

void BiosMain::ClearSave() {
  if (!File.Delete()) return;
  instance->LoadFromDisk();
  // A newly made object supplies the starting values, which are thus written down only in the
  // class.
  const BiosMain fresh;
  instance->lastViewed = fresh.lastViewed;
  instance->lastPage = fresh.lastPage;
}

void BiosMain::LoadFromDisk() {
  SeenInfo = false;
  bios_.clear();
  for (const auto& record : File.Read()) {
    if (const auto entry = record.After("b_")) {
      const auto [id, state] = ReadEntry(*entry);
      // Other states are dropped, so a damaged entry reads as a bio not yet collected.
      if (state == Unlocked || state == Viewed) bios_[id] = state;
    } else if (record.After("info")) {
      SeenInfo = ReadEntry(record.text).second == 1;
    }
  }
}

void BiosMain::SaveToDisk() const {
  std::vector<std::string> records;
  records.reserve(bios_.size() + 1);
  for (const auto& [id, state] : bios_) records.push_back("b_" + id + "=" + std::to_string(state));
  records.emplace_back(SeenInfo ? "info=1" : "info=0");
  File.Write(records);
}

int BiosMain::GetCountForGame(std::string_view code) const { return Helpers::CountPrefixed(bios_, code); }

int BiosMain::CardState(const std::string& id) const {
  const auto found = bios_.find(id);
  return found == bios_.end() ? Locked : found->second;
}

void BiosMain::SetupUnlocker(Clip& clip, const std::string& id) {
  // The window's pointer is always the arrow, so rolling over an unlocker gives nothing away.
  const std::string key = "bio " + id;
  clip.On(Event::Click, key, [this, &clip, id, key] {
    Unlock(clip.GetStage(), id);
    clip.Off(Event::Click, key);
    // A clip that also listens for presses has to keep its mouse input.
    if (!clip.HasListener(Event::MouseDown)) clip.mouseEnabled = false;
  });
}

void BiosMain::Unlock(const Container* container, const std::string& id) {
  Stage* stage = container ? container->GetStage() : nullptr;
  if (!stage) return Trace("Couldn't unlock bio: " + id);
  // The pool is used in turn: the index runs from 0 to 9 and back to 0, so an eleventh unlock
  // takes the first pop-up again, even if that is still playing.
  const auto popup = popupPool_[std::exchange(popupIndex_, (popupIndex_ + 1) % popupPool_.size())];
  Helpers::TryGotoAndPlay(popup.get(), 1);
  if (popup) popup->SetPosition(stage->mouse.x - PopupOffset, stage->mouse.y - PopupOffset);
  stage->AddChild(popup);
  // Collecting comes after the pop-up is on the stage, so an achievement won by it is added later
  // than the bio's own pop-up. A bio collected before switches the pop-up to "have".
  if (!Collect(id)) Helpers::TryGotoAndPlay(popup.get(), "have");
}

void BiosMain::SilentUnlock(const std::string& id) { Collect(id); }

bool BiosMain::Collect(const std::string& id) {
  // An id that is present keeps its state, so collecting again never turns a Viewed bio back to
  // Unlocked, and neither saves nor counts anew.
  if (!bios_.try_emplace(id, Unlocked).second) return false;
  Trace("unlocked " + id);
  SaveToDisk();
  CheckTotal(id);
  return true;
}

// The episode is what stands before the first underscore: "kez_pembrin" gives "kez", and a full
// count there unlocks "kez_bios". Collect must have stored the bio by then, or the last one would
// be missing from the count.
void BiosMain::CheckTotal(const std::string& id) const {
  const size_t underscore = id.find('_');
  if (underscore == std::string::npos) return;
  const std::string prefix = id.substr(0, underscore);
  const int slot = MenuModel::SlotOf(prefix);
  // A slot equal to the number of games is the sign for an unknown code, and must not reach the
  // tallies.
  if (slot == int(MenuModel::allGames.size())) return Trace("Unrecognized bio prefix: " + prefix);
  if (GetCountForGame(prefix) == Tallies::Of(slot).bios && AchMain::instance) {
    AchMain::instance->Unlock(Player::Get().stage.get(), prefix + "_bios");
  }
}

}  // namespace pembrin
