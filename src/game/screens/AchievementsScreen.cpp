// The screen and the pop-up are only ever built by the store, so their scripts count on its instance.

#include "game/Ach/AchMain.h"
#include "game/common/Helpers.h"
#include "game/screens/StoreScreens.h"

namespace pembrin {
namespace {

void Open(Clip& screen) {
  AchMain::instance->SetupHeader(screen);
  Helpers::WireButton(screen.Expect("returnButton"), [&screen] { screen.GotoAndPlay("transout"); });
}

// `frames` are those of the episode's pages, in order.
void DefinePageButtons(ClipScripts& scripts, const std::string& code, const std::vector<int>& frames) {
  ClipScripts::Uses uses;
  for (size_t page = 1; page <= frames.size(); ++page) {
    uses.children.push_back(code + "page" + std::to_string(page));
    uses.labels.push_back(code + std::to_string(page));
  }
  const auto wire = [uses](Clip& pages) {
    for (size_t index = 0; index < uses.labels.size(); ++index) {
      Clip* button = pages.Expect(uses.children[index]);
      Helpers::WireButton(button, [&pages, label = uses.labels[index]] { pages.GotoAndStop(label); });
      Helpers::MarkSelected(button, pages.CurrentLabel() == uses.labels[index]);
    }
  };
  for (const int frame : frames) scripts.At(frame, wire, uses);
}

void FillPopupTicket(Clip& ticket) {
  const std::string id = ticket.Flag("value") ? ticket.Property("value") : "kez_car";
  for (const char* child : {"lockbg", "locktext"}) Helpers::TryGotoAndStopInside(&ticket, child, id);
}

}  // namespace

void DefineAchievementsScreen(ClassSet& classes) {
  classes.Scripts("AchievementScreen")
      .At(4, Open,
          {.children = {"returnButton", "tickets", "startkez", "starthix", "startnym", "startyev", "startwyl",
                        "startzun"},
           .labels = {"transout"}})
      .StopAt({9, 26})
      .At(26, [](Clip&) { AchMain::instance->Close(); });

  ClipScripts& pages = classes.Scripts("AchievementScreen/AchievementsPages_15").StopAt({1});
  DefinePageButtons(pages, "nym", {15, 21});
  DefinePageButtons(pages, "yev", {26, 32, 37});
  DefinePageButtons(pages, "wyl", {42, 47, 52});
  DefinePageButtons(pages, "zun", {57, 62, 67, 72, 77});

  classes.Scripts("AchievementScreen/achss_16")
      .StopAt({1})
      .At(1, [](Clip& ticket) { AchMain::instance->SetButtonState(ticket); },
          {.children = {"ticketbg", "lockbg", "locktext", "lockfg"}});

  classes.Scripts("AchievementScreen/unlockedAchTicket_66")
      .At(1, FillPopupTicket, {.children = {"ticketbg", "lockbg", "locktext"}});
  classes.Scripts("AchievementUnlocked").StopAt({72}).At(72, &Clip::RemoveFromParent);
}

}  // namespace pembrin
