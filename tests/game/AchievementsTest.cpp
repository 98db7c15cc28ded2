/*
 * Checks how achievements are unlocked, saved, announced and shown on their screen. The tests work
 * through the one AchMain instance and compare it with the save file, the popups and the tickets.
 * A save file that a test prepares must be written before the boot that is to read it.
 */
#include "game/Ach/AchMain.h"
#include "game/CollectionFixture.h"

namespace pembrin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Achievements : public CollectionFixture {
 protected:
  void Unlock(const std::string& id) const {
    Run([&] { AchMain::instance->Unlock(&TheStage(), id); });
  }
  void Open() const {
    game->Tap("Kez_ach");
    game->Until("AchScreen", 9);
  }
  // Found by class, so this gives the tickets of whichever page is open.
  std::vector<Clip*> Tickets() const { return All("AchScreen", "AchievementScreen/achss_16"); }
};

TEST_F(Achievements, AFirstUnlockOnTheStageIsSavedAnnouncedAndReportedOnce) {
  struct Reporter : AchievementReporter {
    void setAchievement(const std::string& id) override { ids.push_back(id); }
    Records ids;
  };
  BootWithSlots(0, 0);
  const auto reporter = std::make_shared<Reporter>();
  // Created anew after the boot, so that the unlocks below reach this reporter.
  AchMain::Create("AchievementScreen", "AchievementUnlocked", reporter);
  // Neither no object at all nor a container off the stage unlocks anything, so kez_win still
  // counts as a first unlock further down.
  AchMain::instance->Unlock(nullptr, "kez_win");
  AchMain::instance->Unlock(std::make_shared<Container>().get(), "kez_win");
  EXPECT_FALSE(storage.Has("ach.sav"));

  // The second kez_win adds no entry to the file, no report and no popup: four calls leave three
  // of each.
  for (const char* id : {"kez_win", "kez_fails", "kez_win", "zun_pressf"}) Unlock(id);
  EXPECT_THAT(ReadSave("ach.sav"), UnorderedElementsAre("a_kez_win", "a_kez_fails", "a_zun_pressf"));
  EXPECT_THAT(reporter->ids, ElementsAre("kez_win", "kez_fails", "zun_pressf"));
  // The newest popup comes first, so the ranks run against the order of unlocking.
  for (const auto& [rank, id, background] :
       {std::tuple{"0", "zun_pressf", "default"}, {"1", "kez_fails", "failbio"}, {"2", "kez_win", ""}}) {
    const std::string popup = std::string("{AchievementUnlocked}[") + rank + "]";
    EXPECT_EQ(Label(popup + ".lockbg"), id);
    EXPECT_EQ(Label(popup + ".locktext"), id);
    EXPECT_EQ(Label(popup + ".ticketbg"), background);
  }
  game->Step(30);
  EXPECT_THROW(game->PointOn("{AchievementUnlocked}"), std::runtime_error) << "it hides no button from the pointer";
  // The popups are still there after 70 steps in all and gone after 71.
  game->Step(40);
  EXPECT_TRUE(game->Find("{AchievementUnlocked}"));
  game->Step();
  EXPECT_FALSE(game->Find("{AchievementUnlocked}"));

  AchMain::ClearSave();
  EXPECT_EQ(AchMain::instance->GetCountForGame("kez"), 0);
  EXPECT_FALSE(storage.Has("ach.sav"));
}

TEST_F(Achievements, ADamagedFileKeepsWhatCameBeforeTheDamage) {
  // Two of the three kez entries count: x_y is passed over without ending the reading, and the
  // last is lost to the cut.
  WriteCutSave("ach.sav", {"a_kez_win", "x_y", "a_kez_car", "a_kez_bios"});
  BootWithSlots(0, 0);
  EXPECT_EQ(AchMain::instance->GetCountForGame("kez"), 2);

  // Nothing can be read from this, yet the game boots, and the next unlock writes a file with its
  // own entry alone.
  storage.Write("ach.sav", "not deflated at all");
  BootWithSlots(0, 0);
  Unlock("hix_joke");
  EXPECT_THAT(ReadSave("ach.sav"), ElementsAre("a_hix_joke"));
}

TEST_F(Achievements, TapsOpenAllFifteenPagesAndEveryTicketHasItsOwnPictureAndWords) {
  BootWithSlots(5, 0);
  Open();
  std::set<std::string> names;
  // Each row has the episode's code, its pages and its tickets. The pages add up to 15 and the
  // tickets to 82.
  for (const auto& [code, pages, total] :
       {std::tuple{"kez", 1, 4}, {"hix", 1, 9}, {"nym", 2, 10}, {"yev", 3, 17}, {"wyl", 3, 15}, {"zun", 5, 27}}) {
    game->Tap(std::string("AchScreen.start") + code);
    // From the last page down, so that the first page's button is tapped too.
    for (int page = pages; page >= 1; --page) {
      // An episode with a single page has no page button to tap.
      if (pages > 1) game->Tap(code + ("page" + std::to_string(page)));
      ASSERT_EQ(Label("tickets"), code + std::to_string(page));
      ExpectToTakeAllInput("AchScreen");
      for (Clip* ticket : Tickets()) {
        // Secret tickets carry a prefix that is no part of the id: s_hix_bragh unlocks hix_bragh.
        const std::string id = ticket->name.substr(ticket->name.starts_with("s_") ? 2 : 0);
        EXPECT_TRUE(names.insert(ticket->name).second) << id;
        EXPECT_TRUE((Rect{0, 96, 1280, 540}.Contains(ticket->StageBounds()))) << id;
        // Unlocked before the look is refreshed, as locked secrets all share one look and would
        // fail the check for unique pictures.
        AchMain::instance->Unlock(ticket, id);
        AchMain::instance->SetButtonState(*ticket);
        ExpectUnique(PictureOf(*ticket->Child("lockbg")), id);
        for (const std::string& text : TextsIn(*ticket->Child("locktext"))) ExpectUnique(text, id);
      }
      // Popups last 71 steps, so this clears them before the next page is tapped.
      game->Step(72);
    }
    EXPECT_EQ(AchMain::instance->GetCountForGame(code), total);
  }
  EXPECT_EQ(names.size(), 82);
  EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("s_"); }), 8);
  ExpectNothingMissing();
}

TEST_F(Achievements, TheScreenOpensOnTheCurrentEpisodeAndHidesOnlySecretsThatAreLocked) {
  WriteSave("ach.sav", {"a_hix_bragh"});
  // The first three episodes are open and the second is current, so hix is selected and yev is
  // still locked.
  BootWithSlots(2, 1);
  Open();
  EXPECT_EQ(Label("AchScreen.starthix"), "selected");
  game->Tap("AchScreen.startyev");
  EXPECT_EQ(Label("tickets"), "hix1") << "a locked episode's tab does nothing";
  // An unlocked secret, a locked secret and a locked ordinary ticket: only the second hides its
  // picture and words.
  for (const auto& [ticket, frame, look] : {std::tuple{std::string("s_hix_bragh"), 2, "hix_bragh"},
                                            {"s_hix_brawl", 1, "secret"},
                                            {"hix_joke", 1, "hix_joke"}}) {
    EXPECT_EQ(Frame(ticket), frame);
    EXPECT_EQ(Label(ticket + ".lockfg") == "unlocked", frame == 2) << ticket;
    EXPECT_EQ(Label(ticket + ".lockbg"), look);
    EXPECT_EQ(Label(ticket + ".locktext"), look);
  }
  game->Tap("AchScreen.startnym");
  EXPECT_EQ(Label("AchScreen.starthix"), "up");
}

TEST_F(Achievements, TheScreenOpensOnlyOnceAndAgainAfterClosingOrAfterTheStageWasEmptied) {
  BootWithSlots(0, 0);
  Open();
  // With the screen already open, this must not add a second one beside it.
  Run([this] { AchMain::instance->Toggle(&TheStage()); });
  EXPECT_FALSE(game->Find("AchScreen[1]"));
  game->Tap("AchScreen.returnButton");
  game->Step(16);
  EXPECT_FALSE(game->Find("AchScreen"));

  Open();
  // This removes the screen without its return button, and the menu must not go on taking it for
  // open.
  EmptyTheStage();
  game->Tap("Kez_ach");
  EXPECT_TRUE(game->Find("AchScreen"));
}

}  // namespace
}  // namespace pembrin
