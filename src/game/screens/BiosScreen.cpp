// The screen is only ever built by the store, so its scripts count on the store's instance.

#include <utility>

#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/common/MenuModel.h"
#include "game/screens/StoreScreens.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

// Must not be called without a store, as it follows the instance unchecked; ArmUnlocker, which may
// run without one, tests first.
BiosMain& Store() { return *BiosMain::instance; }

void ShowFirstPage(Clip& screen) {
  for (const char* tab : {"hix_bios", "nym_bios", "yev_bios", "wyl_bios", "zun_bios"}) {
    Store().SetupHeader(screen.Expect(tab));
  }
  // Both are copies, taken before GotoGamePage, so the page of the last visit is still known
  // whatever that call does to the store.
  const std::string curGame = MenuModel::instance->CurrentFrameString(), lastPage = Store().lastPage;
  Store().GotoGamePage(curGame);
  // Goes back to the last sub-page only if its name begins with the current game: with "nym"
  // current, "nym2" is opened again and "zun1" is not.
  if (lastPage.starts_with(curGame)) Store().GotoSubPage(lastPage);
}

// exchange sets the flag and hands back its old value. The first visit gets false, leaves the
// explanation as it is and saves the store; later visits get true and play "hide" at once.
void ExplainOnce(Clip& screen) {
  if (std::exchange(Store().SeenInfo, true)) return Helpers::TryGotoAndPlay(screen.Expect("info"), "hide");
  Store().SaveToDisk();
}

void WireScreen(Clip& screen) {
  Helpers::WireButton(screen.Expect("returnButton"), [&screen] { screen.GotoAndPlay("transout"); });
  Helpers::WireButton(screen.Expect("information"),
                      [&screen] { Helpers::TryGotoAndStopInside(&screen, "info", "show"); });
}

void WireInfo(Clip& info) {
  Helpers::WireButton(info.Expect("gobutt"), [&info] { info.GotoAndStop("hide"); });
}

void DefineScreen(ClassSet& classes) {
  classes.Scripts("BioScreen")
      .At("free", [](Clip&) { Store().SilentUnlock(BiosMain::FirstBio); })
      .At("pages", ShowFirstPage,
          {.children = {"buttonPages", "card", "kez_bios", "hix_bios", "nym_bios", "yev_bios", "wyl_bios", "zun_bios"}})
      .At("info", ExplainOnce, {.children = {"info"}})
      .At("rest", WireScreen, {.children = {"returnButton", "information"}, .labels = {"transout"}})
      .StopAt({"rest", "closed"})
      .At("closed", [](Clip& screen) { Store().Toggle(&screen); });
  classes.Scripts("_0_BiosMenu/explain_613")
      .StopAt({1, "hidden"})
      .At(1, WireInfo, {.children = {"gobutt"}, .labels = {"show", "hide"}});
}

// A tab wires itself on reaching "up", which that of a locked episode never does: it rests on "locked".
void DefineTabs(ClassSet& classes) {
  // In the order of MenuModel::allGames, as the index alone ties a tab to its game: the tab at 2
  // opens allGames[2].
  const std::array names{"Kez_Button_572", "Hix_Button_564", "Nym_Button_566",
                         "Yev_Button_568", "Wyl_Button_570", "Zun_Button_574"};
  for (size_t slot = 0; slot < names.size(); ++slot) {
    const auto wire = [slot](Clip& tab) {
      Helpers::WireButton(&tab, [slot] { Store().GotoGamePage(std::string(MenuModel::allGames[slot])); });
    };
    classes.Scripts(std::string("_0_BiosMenu/") + names[slot])
        .StopAt({"up", "locked"})
        .At("up", wire, {.labels = {"over", "s_over", "selected"}});
  }
}

// It bears the name of the page that it leads to, and is built anew with every page.
void WireSubPageButton(Clip& button) {
  // A button that already listens for clicks is left alone, so running this script again cannot
  // wire it twice.
  if (button.HasListener(Event::Click)) return;
  Helpers::WireButton(&button, [&button] { Store().GotoSubPage(button.name); });
  const Clip* pages = button.ParentClip();
  Helpers::MarkSelected(&button, pages && pages->CurrentLabel() == button.name);
}

void DefinePages(ClassSet& classes) {
  classes.Scripts("_0_BiosMenu/Page_Kez_4").StopAt({1});
  classes.Scripts("_0_BiosMenu/_11small_559").At(1, WireSubPageButton, {.labels = {"up", "selected"}});
  classes.Scripts("_0_BiosMenu/biobox_Kez_guard1_5")
      .StopAt({1, "new", "unlocked"})
      .At(1, [](Clip& box) { Store().SetButtonState(box); },
          {.children = {"cardImage"}, .labels = {"new", "unlocked"}});
}

void FillCard(Clip& card) {
  Clip* inner = card.Expect("cardinner");
  if (!inner) return;
  // The card shows the bio that was viewed last, so lastViewed has to be set before one of the
  // frames that fill the card plays.
  const std::string& id = Store().lastViewed;
  const bool locked = Store().CardState(id) == BiosMain::Locked;
  if (auto* number = inner->Expect<TextField>("cardnum")) number->SetText(std::to_string(Helpers::GetHash(id)));
  for (const char* name : {"cardimage", "cardback"}) {
    Clip* picture = inner->Expect(name);
    if (picture && !locked) picture->filters.clear();
    // Added only where no filter stands, so filling a locked card again does not pile them up. An
    // unlocked one has its filters cleared, as the same picture may have shown a locked bio
    // before.
    if (picture && locked && picture->filters.empty()) picture->filters = {ColorMatrixFilter::Adjusting(0, 0, -100, 0)};
  }
  // A locked bio keeps its number and its picture, but its text goes to "blank".
  Helpers::TryGotoAndStopInside(inner, "cardtext", locked ? "blank" : id);
  Helpers::TryGotoAndStopInside(inner, "cardimage", id);
  // The back goes by the first three letters of the id: "nym_cook" would give "nym".
  Helpers::TryGotoAndStopInside(inner, "cardback", id.substr(0, 3));
}

void DefineCard(ClassSet& classes) {
  ClipScripts& card = classes.Scripts("_0_BiosMenu/Idle_577");
  // Filled at the start and again at two labels, so a new lastViewed shows at the next of them.
  for (const FrameRef& frame : {FrameRef(1), FrameRef("edge-on"), FrameRef("face-on")}) {
    card.At(frame, FillCard,
            {.children = {"cardinner.cardnum", "cardinner.cardimage", "cardinner.cardtext", "cardinner.cardback"}});
  }
  // Either ending leads back to "idle", so the card loops until it is sent elsewhere.
  for (const char* end : {"idle-end", "exit-end"})
    card.At(end, [](Clip& self) { self.GotoAndPlay("idle"); }, {.labels = {"idle", "exit"}});
}

// The packer derives a class from this one for every person who can be collected. It stands in an episode's scenes,
// which may run without a store.
void ArmUnlocker(Clip& unlocker) {
  if (BiosMain::instance) Store().SetupUnlocker(unlocker, unlocker.Property("bio"));
}

}  // namespace

void DefineBiosScreen(ClassSet& classes) {
  DefineScreen(classes);
  DefineTabs(classes);
  DefinePages(classes);
  DefineCard(classes);
  classes.Scripts("BioUnlocker").At(1, ArmUnlocker);
  ClipScripts& popup = classes.Scripts("BioUnlock").StopAt({"new-done", "have-done"});
  for (const char* done : {"new-done", "have-done"}) popup.At(done, &Clip::RemoveFromParent, {.labels = {"have"}});
}

}  // namespace pembrin
