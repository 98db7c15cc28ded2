/*
 * Boots the game on a prepared save folder and plays through the collection of bios by taps:
 * unlocking from a scene, browsing the screen, storing and clearing. Saves have to be written
 * before BootWithSlots, which loads them, and results are read back from labels, clips and stored
 * files. Open and Close bracket a visit to the screen, with Read in between. The owners of
 * pictures and texts add up over a whole test, so uniqueness is checked across episodes.
 */
#include <iterator>

#include "game/Bios/BiosMain.h"
#include "game/CollectionFixture.h"
#include "game/common/Helpers.h"
#include "game/common/Tallies.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Bios : public CollectionFixture {
 protected:
  void Open() const {
    game->Tap("Kez_bios");
    game->Until("BiosScreen", 20);
    // The notice shows up on a first visit, and is dismissed so that later taps reach the pages.
    if (game->Find("gobutt")) game->Tap("gobutt");
  }
  void Close() const {
    game->Tap("BiosScreen.returnButton");
    game->Step(18);
    ASSERT_FALSE(game->Find("BiosScreen"));
  }
  void Read(const std::string& id) const {
    game->Tap("buttonPages." + id);
    game->Step(12);
  }

  /// Puts the unlocker of the bank's doorman on the stage, and taps it.
  Clip& TapAnUnlocker() const {
    const auto unlocker = game->GetPlayer().domain->NewClip("WreckingBallScene/BIO_guard1_1");
    if (!unlocker) throw std::runtime_error("no scene shows the doorman");
    unlocker->SetPosition(640, 400);
    Run([&] { TheStage().AddChild(unlocker); });
    game->Tap("{WreckingBallScene/BIO_guard1_1}");
    return *unlocker;
  }

  /// Two bios that share so long a run of words have been filled into one template.
  void ExpectWordsOfItsOwn(const std::string& text, const std::string& id) {
    // A text of nine words gives three runs, starting at words 0, 1 and 2; one of fewer than seven
    // is compared as a whole and no further. A run repeated under the same id passes, since its
    // first owner is that id itself.
    constexpr size_t Run = 7;
    std::istringstream stream(text);
    const Records words{std::istream_iterator<std::string>(stream), {}};
    ExpectUnique(text, id);
    for (size_t first = 0; first + Run <= words.size(); ++first) {
      std::string run;
      for (size_t index = first; index < first + Run; ++index) run += words[index] + " ";
      ExpectUnique(run, id);
    }
  }
};

TEST_F(Bios, AnUnlockerCollectsItsBioAtThePointerAndIsThenSpent) {
  BootWithSlots(0, 0);
  EXPECT_FALSE(storage.Has("bios.sav"));
  Clip& unlocker = TapAnUnlocker();
  EXPECT_THAT(ReadSave("bios.sav"), UnorderedElementsAre("b_kez_pembrin=1", "b_kez_guard1=1", "info=0"));
  EXPECT_EQ(Frame("{BioUnlock}"), 1);
  EXPECT_EQ(ClipAt("{BioUnlock}").GetPose().position.x, TheStage().mouse.x - 15);
  const DisplayObject& beneath = game->GetPlayer().pointer.TargetAt(TheStage().mouse);
  // Neither the spent unlocker nor the notice may catch the pointer, or it would swallow the next
  // tap there.
  EXPECT_FALSE(unlocker.Contains(beneath) || ClipAt("{BioUnlock}").Contains(beneath));
  game->Step(22);
  EXPECT_FALSE(game->Find("{BioUnlock}"));

  // With the file gone, its absence after the taps shows that a bio already collected is not saved
  // again.
  std::filesystem::remove(storage.path / "bios.sav");
  for (int tap = 0; tap < 11; ++tap) TapAnUnlocker();
  EXPECT_EQ(Label("{BioUnlock}"), "have");
  // Eleven taps leave nothing at index 10, so the number of notices at one time is limited.
  EXPECT_TRUE(game->Find("{BioUnlock}[9]") && !game->Find("{BioUnlock}[10]"));
  EXPECT_FALSE(storage.Has("bios.sav"));
  game->Step(29);
  EXPECT_FALSE(game->Find("{BioUnlock}"));
}

TEST_F(Bios, TheLastBioOfAnEpisodeWinsItsAchievementWhetherTappedOrSilent) {
  // Three stored bios, the free kez_pembrin and the tapped kez_guard1 make the five of this
  // episode.
  WriteSave("bios.sav", {"b_kez_driver=2", "b_kez_guard2=1", "b_kez_moustache=1"});
  BootWithSlots(0, 0);
  TapAnUnlocker();
  EXPECT_THAT(ReadSave("ach.sav"), ElementsAre("a_kez_bios"));
  EXPECT_EQ(TheStage().Children().back()->ClassName(), "AchievementUnlocked");

  // Stops one short of the total, so that the second achievement has to wait for nym_pembrin.
  for (int count = 1; count < Tallies::Of(MenuModel::UnlockedNym).bios; ++count) {
    BiosMain::instance->SilentUnlock("nym_" + std::to_string(count));
  }
  EXPECT_EQ(ReadSave("ach.sav").size(), 1);
  BiosMain::instance->SilentUnlock("nym_pembrin");
  EXPECT_THAT(ReadSave("ach.sav"), Contains("a_nym_bios"));
}

TEST_F(Bios, OddRecordsAreSkippedAndADamagedFileKeepsWhatCameBeforeTheDamage) {
  // Of two records for one bio the later counts, so nym_joe ends as 1. Dropped are the values 7
  // and 0, the record without a value, the unknown word and, for its missing last byte, nym_pilot.
  WriteCutSave("bios.sav", {"b_kez_pembrin=2", "b_nym_joe=2", "b_nym_joe=1", "b_nym_tim=7", "b_nym_dave=0",
                            "b_nym_mayor", "whatever", "info=1", "b_nym_pilot=1"});
  BootWithSlots(0, 0);
  // Writing the loaded state back shows what was taken from the file.
  BiosMain::instance->SaveToDisk();
  EXPECT_THAT(ReadSave("bios.sav"), UnorderedElementsAre("b_kez_pembrin=2", "b_nym_joe=1", "info=1"));

  storage.Write("bios.sav", "not deflated at all");
  BootWithSlots(0, 0);
  EXPECT_EQ(BiosMain::instance->GetCountForGame(""), 1);
}

TEST_F(Bios, AWriteThatBreaksOffLeavesTheOldFileWhole) {
  struct FullDisk : FileLayer {
    long Write(int, std::span<const uint8_t>) override { return -1; }
  };
  WriteSave("bios.sav", {"b_kez_driver=2"});
  options.adjustDevice = [](Device& device) { device.files = std::make_shared<FullDisk>(); };
  BootWithSlots(0, 0);
  TapAnUnlocker();
  EXPECT_THAT(ReadSave("bios.sav"), ElementsAre("b_kez_driver=2"));
  // The failed save does not undo the unlock in memory.
  EXPECT_EQ(BiosMain::instance->CardState("kez_guard1"), BiosMain::Unlocked);
}

TEST_F(Bios, TapsOpenAllTwentyFourPagesAndEveryPersonHasAPortraitAndWordsOfTheirOwn) {
  BootWithSlots(5, 0);
  Open();
  const std::array pageCounts{1, 2, 2, 3, 4, 12};
  const auto words = game->GetPlayer().domain->NewClip("bio-card-text");
  for (size_t slot = 0; slot < pageCounts.size(); ++slot) {
    const std::string code(MenuModel::allGames[slot]);
    game->Tap("BiosScreen." + code + "_bios");
    // A multiset, so that an id found on two pages counts 2 and fails.
    std::multiset<std::string> ids;
    // From the last page down, so that the first page's button is tapped too.
    for (int page = pageCounts[slot]; page >= 1; --page) {
      const std::string label = code + std::to_string(page);
      if (pageCounts[slot] > 1) game->Tap("buttonPages." + label);
      ASSERT_EQ(Label("buttonPages"), label);
      ExpectToTakeAllInput("BiosScreen");
      for (Clip* box : All("buttonPages", "_0_BiosMenu/biobox_Kez_guard1_5")) {
        EXPECT_TRUE(box->name.starts_with(code + "_")) << box->name;
        EXPECT_EQ(ids.count(*ids.insert(box->name)), 1) << box->name;
        ExpectUnique(PictureOf(*box->Child("cardImage")), box->name);
        // The words are read from a loose clip that stays off the stage, with the id as its frame
        // label.
        words->GotoAndStop(box->name);
        for (const std::string& text : TextsIn(*words)) ExpectWordsOfItsOwn(text, box->name);
      }
    }
    EXPECT_EQ(ids.size(), Tallies::Of(slot).bios) << code;
    EXPECT_TRUE(ids.contains(code + "_pembrin"));
  }
  ExpectNothingMissing();
}

TEST_F(Bios, ATapOnABoxTurnsTheCardWhichIsGreyAndBlankForAStranger) {
  WriteSave("bios.sav", {"b_kez_driver=1"});
  BootWithSlots(0, 0);
  Open();
  Read("kez_pembrin");
  EXPECT_EQ(Label("kez_pembrin"), "new") << "its card was on show already";

  Read("kez_guard1");
  EXPECT_EQ(Label("cardimage"), "kez_guard1");
  EXPECT_EQ(Label("cardtext"), "blank");
  // A stranger's card has two filters, over picture and back together; a collected one has none.
  EXPECT_EQ(ClipAt("cardimage").filters.size() + ClipAt("cardback").filters.size(), 2);

  Read("kez_driver");
  EXPECT_EQ(Label("kez_driver"), "unlocked");
  EXPECT_EQ(Label("cardtext"), "kez_driver");
  EXPECT_EQ(Text("cardnum"), std::to_string(Helpers::GetHash("kez_driver")));
  EXPECT_EQ(ClipAt("cardimage").filters.size() + ClipAt("cardback").filters.size(), 0);
  // Reading moved kez_driver from 1 to 2, while looking at the locked kez_guard1 added no record.
  EXPECT_THAT(ReadSave("bios.sav"), UnorderedElementsAre("b_kez_pembrin=1", "b_kez_driver=2", "info=1"));
  game->Step(200);
  EXPECT_EQ(Label("BiosScreen.card"), "idle");
}

TEST_F(Bios, TheScreenRemembersOnlyTheCurrentEpisodesPageAndLockedTabsDoNothing) {
  BootWithSlots(3, 1);
  Open();
  game->Tap("buttonPages.hix2");
  // The last tap hits slot 4, which is locked with 3 as the highest, so yev3 stays. The current
  // slot is 1, which is why hix2 comes back on reopening.
  for (const char* target : {"yev_bios", "buttonPages.yev3", "wyl_bios"}) game->Tap(target);
  EXPECT_EQ(Label("buttonPages"), "yev3");
  Close();
  Open();
  EXPECT_EQ(Label("buttonPages"), "hix2");
  EXPECT_EQ(Label("buttonPages.hix2"), "selected");
  EXPECT_EQ(Label("hix_bios"), "selected");
}

TEST_F(Bios, TheNoticeOpensByItselfOnlyOnceUntilTheDataAreCleared) {
  BootWithSlots(0, 0);
  const auto opensWithNotice = [this] {
    game->Tap("Kez_bios");
    game->Until("BiosScreen", 20);
    return game->Find("gobutt") != nullptr;
  };
  EXPECT_TRUE(opensWithNotice());
  // The first boot never dismissed the notice, so having been shown is enough to keep it away.
  BootWithSlots(0, 0);
  EXPECT_FALSE(opensWithNotice());
  game->Tap("information");
  game->Tap("gobutt");
  EXPECT_FALSE(game->Find("gobutt"));
  Read("kez_driver");
  Close();

  BiosMain::ClearSave();
  // Clearing takes the free bio as well.
  EXPECT_EQ(BiosMain::instance->GetCountForGame(""), 0);
  EXPECT_TRUE(opensWithNotice());
  EXPECT_EQ(Label("cardtext"), "kez_pembrin");
}

TEST_F(Bios, NoTapIsLostAfterTheStageWasEmptiedUnderTheScreen) {
  BootWithSlots(0, 0);
  Open();
  // The screen goes without a tap on its return button, so nothing may still count it as open.
  EmptyTheStage();
  game->Tap("Kez_bios");
  EXPECT_TRUE(game->Find("BiosScreen"));
}

}  // namespace
}  // namespace pembrin
