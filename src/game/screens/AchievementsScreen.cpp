// The screen and the pop-up are only ever built by the store, so their scripts count on its instance.

#include "game/Ach/AchMain.h"
#include "game/common/Helpers.h"
#include "game/screens/StoreScreens.h"

namespace pembrin {
namespace {

// The button only plays the way out; the store closes when the timeline gets to "closed".
void Open(Clip& screen) {
  AchMain::instance->SetupHeader(screen);
  Helpers::WireButton(screen.Expect("returnButton"), [&screen] { screen.GotoAndPlay("transout"); });
}

// The episode's pages are labelled with its code and their number, from 1.
void DefinePageButtons(ClipScripts& scripts, const std::string& code, size_t pageCount) {
  // For "yev" with 3 pages this makes the children yevpage1 to yevpage3 and the labels yev1 to
  // yev3. The two lists run in step, so the same index gives a button and the page that it opens.
  ClipScripts::Uses uses;
  for (size_t page = 1; page <= pageCount; ++page) {
    uses.children.push_back(code + "page" + std::to_string(page));
    uses.labels.push_back(code + std::to_string(page));
  }
  // Takes a copy of the names, since it runs after this function has returned.
  const auto wire = [uses](Clip& pages) {
    for (size_t index = 0; index < uses.labels.size(); ++index) {
      Clip* button = pages.Expect(uses.children[index]);
      Helpers::WireButton(button, [&pages, label = uses.labels[index]] { pages.GotoAndStop(label); });
      Helpers::MarkSelected(button, pages.CurrentLabel() == uses.labels[index]);
    }
  };
  // All the buttons are wired on every page of the episode, and the one whose label is current is
  // marked as selected.
  for (const std::string& page : uses.labels) scripts.At(page, wire, uses);
}

void FillPopupTicket(Clip& ticket) {
  // A ticket without the flag shows "kez_car". The id doubles as the label that both children are
  // sent to.
  const std::string id = ticket.Flag("value") ? ticket.Property("value") : "kez_car";
  for (const char* child : {"lockbg", "locktext"}) Helpers::TryGotoAndStopInside(&ticket, child, id);
}

}  // namespace

void DefineAchievementsScreen(ClassSet& classes) {
  classes.Scripts("AchievementScreen")
      .At("open", Open,
          {.children = {"returnButton", "tickets", "startkez", "starthix", "startnym", "startyev", "startwyl",
                        "startzun"},
           .labels = {"transout"}})
      .StopAt({"rest", "closed"})
      .At("closed", [](Clip&) { AchMain::instance->Close(); });

  ClipScripts& pages = classes.Scripts("AchievementScreen/AchievementsPages_15").StopAt({1});
  DefinePageButtons(pages, "nym", 2);
  DefinePageButtons(pages, "yev", 3);
  DefinePageButtons(pages, "wyl", 3);
  DefinePageButtons(pages, "zun", 5);

  classes.Scripts("AchievementScreen/achss_16")
      .StopAt({1})
      .At(1, [](Clip& ticket) { AchMain::instance->SetButtonState(ticket); },
          {.children = {"ticketbg", "lockbg", "locktext", "lockfg"}});

  classes.Scripts("AchievementScreen/unlockedAchTicket_66")
      .At(1, FillPopupTicket, {.children = {"ticketbg", "lockbg", "locktext"}});
  // The pop-up removes itself from its parent when its timeline gets to the end label.
  classes.Scripts("AchievementUnlocked").StopAt({"gone"}).At("gone", &Clip::RemoveFromParent);
}

}  // namespace pembrin
