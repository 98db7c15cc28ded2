/*
 * Keeps the player's progress across episodes and the settings, and turns both into what the menu
 * shows and starts. Progress lives in fields that LoadFromDisk fills from one save file and
 * SaveToDisk writes back whole; the settings go through a text file of their own. Create must run
 * first, since ClearSave works through the instance it makes. Fail counts come from two sources,
 * live controllers and the episodes' save files, and FailsOf picks between them for each slot.
 */
#include "game/menu/MainScene.h"

#include <sstream>

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/common/SaveFile.h"
#include "game/common/Tallies.h"
#include "game/scenes/EpisodeClasses.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr SaveFile File("main.sav");
constexpr const char* SettingsFile = "settings.txt";
constexpr const char *SwitchOff = "off", *SwitchOn = "on";

int CountFails(const SaveFile& file) {
  return int(std::ranges::count_if(file.Read(), [](const auto& record) { return record.text.starts_with("f_"); }));
}

}  // namespace

void MainScene::Create(std::string menuClass, Themes themes) {
  instance = std::make_shared<MainScene>();
  MenuModel::instance = instance.Shared();
  instance->songs_ = std::move(themes);
  instance->prefab_ = std::move(menuClass);
  // The controllers come before LoadFromDisk because its recount asks each one whether it reads
  // its own records; a slot without a controller would be counted from its file.
  for (const EpisodeClass& episode : EpisodeClasses()) episode.create(episode.code, nullptr, {});
  instance->LoadFromDisk();
  instance->LoadSettings();
}

void MainScene::ClearSave() { File.Delete() ? instance->LoadFromDisk() : instance->RecountLateFails(); }

// An episode whose controller was built before its package came, or that has none, is counted in its save file.
void MainScene::RecountLateFails() {
  lateFails_.clear();
  for (int slot = UnlockedKez; slot <= UnlockedZun; ++slot) {
    const std::string_view code = allGames[size_t(slot)];
    const EpisodeClass* episode = EpisodeClassOf(code);
    const EpisodeMain* controller = episode ? episode->instance() : nullptr;
    // Slots skipped here stay out of lateFails_, which tells FailsOf to ask the controller
    // instead.
    if (controller && controller->ReadsItsRecords()) continue;
    const std::string name = SaveNameOf(code);
    lateFails_[slot] = CountFails(SaveFile(name.c_str()));
  }
}

void MainScene::LoadFromDisk() {
  unlockedLabel_ = currentbg = 0;
  seenIntro_ = false;
  yevEndings_.clear();
  wylEndings_.clear();
  RecountLateFails();
  for (const auto& record : File.Read()) {
    if (const auto value = record.After("u_")) unlockedLabel_ = ReadInteger(*value);
    if (const auto value = record.After("1_")) seenIntro_ = ReadInteger(*value) == 1;
    if (const auto value = record.After("s_")) currentbg = ReadInteger(*value);
    if (const auto value = record.After("i_")) yevEndings_.insert(*value);
    if (const auto value = record.After("f_")) wylEndings_.insert(*value);
  }
  // The unlocked slot is clamped first because it is the upper bound for the current one: `u_2`
  // with `s_4` gives slot 2. Setting all three slot fields alike means that no slide is under way.
  unlockedLabel_ = std::clamp(unlockedLabel_, UnlockedKez, UnlockedZun);
  targetbg = aimbg_ = currentbg = std::clamp(currentbg, UnlockedKez, unlockedLabel_);
}

void MainScene::SaveToDisk() const {
  std::vector<std::string> records{"u_" + std::to_string(unlockedLabel_), seenIntro_ ? "1_1" : "1_0",
                                   "s_" + std::to_string(currentbg)};
  for (const std::string& code : yevEndings_) records.push_back("i_" + code);
  for (const std::string& code : wylEndings_) records.push_back("f_" + code);
  File.Write(records);
}

void MainScene::LoadSettings() {
  std::istringstream lines(ToText(Player::Get().storage.Read(SettingsFile).value_or(Bytes{})));
  for (SaveFile::Record line; std::getline(lines, line.text);) {
    // SaveSettings ends its lines with CR LF and getline removes only the LF; a CR left on would
    // make `english` differ from the value that ToggleSubs compares.
    if (line.text.ends_with('\r')) line.text.pop_back();
    if (const auto value = line.After("subs=")) subs = *value;
    if (const auto value = line.After("fullscreen=")) fullscreen = ReadInteger(*value);
  }
}

void MainScene::SaveSettings() const {
  Player::Get().storage.Write(SettingsFile,
                              ToBytes("subs=" + subs + "\r\nfullscreen=" + std::to_string(fullscreen) + "\r\n"));
}

void MainScene::SetMenuUnlockedFrame(int slot) {
  if (slot <= unlockedLabel_ || slot > UnlockedZun) return;
  Trace("unlocked " + std::to_string(slot));
  // Clearing the flag hides the skip button on the newly unlocked slot until PlayGame sets it
  // again; earlier slots keep theirs, being below unlockedLabel_.
  seenIntro_ = false;
  unlockedLabel_ = slot;
  SaveToDisk();
}

void MainScene::UnlockYev(const std::string& code) {
  yevEndings_.insert(code);
  // Saved here as well because SetMenuUnlockedFrame returns without saving when that slot is
  // already unlocked.
  SaveToDisk();
  SetMenuUnlockedFrame(UnlockedWyl);
}

void MainScene::UnlockWyl(const std::string& code) {
  wylEndings_.insert(code);
  SaveToDisk();
  SetMenuUnlockedFrame(UnlockedZun);
}

bool MainScene::IsUnlocked(const std::string& code) const {
  // While no ending is recorded in either set, every code counts as unlocked; after the first one,
  // only recorded codes do.
  return (yevEndings_.empty() && wylEndings_.empty()) || yevEndings_.contains(code) || wylEndings_.contains(code);
}

void MainScene::SetCurrentBg(int slot) {
  currentbg = targetbg = aimbg_ = slot;
  SaveToDisk();
}

MainScene::Tally MainScene::FailsOf(int slot) const {
  const int total = Tallies::Of(slot).fails;
  if (const auto late = lateFails_.find(slot); late != lateFails_.end()) return {late->second, total};
  // Relies on RecountLateFails having run: it gives a lateFails_ entry to each slot whose
  // controller is absent, so a slot that gets here had one.
  return {EpisodeClassOf(allGames[size_t(slot)])->instance()->uniqueFailCount, total};
}

int MainScene::GetAchCount() const { return AchMain::instance->GetCountForGame(CurrentFrameString()); }
int MainScene::GetTotalAchCount() const { return Tallies::Of(currentbg).achievements; }
int MainScene::GetBiosCount() const { return BiosMain::instance->GetCountForGame(CurrentFrameString()); }
int MainScene::GetTotalBiosCount() const { return Tallies::Of(currentbg).bios; }

int MainScene::FullFailCount() const {
  int sum = 0;
  for (int slot = UnlockedKez; slot <= UnlockedZun; ++slot) sum += FailsOf(slot).found;
  return sum;
}

int MainScene::FullTotalFailCount() const {
  int sum = 0;
  for (int slot = UnlockedKez; slot <= UnlockedZun; ++slot) sum += FailsOf(slot).total;
  return sum;
}

void MainScene::PlayGame() {
  seenIntro_ = true;
  if (skipIntro) Helpers::StopFaderMusic(true);
  SaveToDisk();
  StartSlot(currentbg, skipIntro);
  skipIntro = false;
}

void MainScene::ToggleSubs(Clip* toggle) {
  // Any other value, such as one read from the settings file, is left as it is and saved
  // unchanged.
  if (subs == "none" || subs == "english") {
    subs = subs == "none" ? "english" : "none";
    Helpers::TryGotoAndStop(toggle, subs == "none" ? SwitchOff : SwitchOn);
  }
  SaveSettings();
}

void MainScene::ToggleFullScreen(Clip* toggle) {
  Stage& stage = *Player::Get().stage;
  stage.fullScreen = !stage.fullScreen;
  fullscreen = stage.fullScreen ? 1 : 0;
  Helpers::TryGotoAndStop(toggle, stage.fullScreen ? SwitchOn : SwitchOff);
  SaveSettings();
}

}  // namespace pembrin
