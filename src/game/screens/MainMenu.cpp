// These clips are only ever built by the menu model, so their scripts count on its instance.

#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/common/Helpers.h"
#include "game/menu/MainScene.h"
#include "game/screens/MenuScreens.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace pembrin {
namespace {

// An index into this list is the slot number that the buttons, the panels and targetbg share.
const std::vector<std::string> GameLabels{MenuModel::allGames.begin(), MenuModel::allGames.end()};

MainScene& Menu() { return *MainScene::instance; }

void Enter(Clip& menu) {
  Menu().EvalArrows();
  // Starts hidden; the options button wired in Idle shows it.
  if (Clip* options = menu.Expect("options")) options->visible = false;
}

void Idle(Clip& menu) {
  menu.Stop();
  Menu().EvalArrows();
  Helpers::CreateButton(menu.Expect("Kez_fails"));
  Helpers::CreateButton(menu.Expect("Kez_ach"));
  Helpers::WireButton(menu.Expect("Kez_bios"), [&menu] { BiosMain::instance->Toggle(menu.GetStage()); });
  Helpers::WireButton(menu.Expect("rarrow"), [] { Menu().ScrollRight(); });
  Helpers::WireButton(menu.Expect("larrow"), [] { Menu().ScrollLeft(); });
  Helpers::WireButton(menu.Expect("optionsButton"), [&menu] {
    Clip* options = menu.Expect("options");
    // A single "=" within the condition: it flips the visibility and tests the new value. Opening
    // therefore plays the panel from frame 1, and closing just hides it.
    if (options && (options->visible = !options->visible)) options->GotoAndPlay(1);
  });
}

void DefineMenuClip(ClassSet& classes) {
  classes.Scripts("menu_MainMenu")
      .At(1, Enter, {.children = {"options.inner", "bgs.prevbg.skipbutt", "borders", "gameButtons", "lfade", "rfade"}})
      .At("idle", Idle,
          {.children = {"Kez_fails", "Kez_ach", "Kez_bios", "larrow", "rarrow", "optionsButton", "fullConfirm",
                        "deleteConfirm"},
           .labels = {"transition"}})
      .At("quiet", [](Clip&) { Helpers::StopFaderMusic(); })
      .StopAt({"launch"})
      .At("launch", [](Clip&) { Menu().PlayGame(); });
  // A slide that is under way ends before the launch does, so the card names the slot that it ends on.
  ClipScripts& card = classes.Scripts("_0_MainMenu/playtransRside_166");
  for (const std::string& slot : GameLabels) card.StopAt({slot});
  // targetbg is used as an index unchecked, so it has to be a valid slot by the time the card is
  // built.
  card.At(1, [](Clip& clip) { clip.GotoAndStop(GameLabels[Menu().targetbg]); }, {.labels = GameLabels});
}

void DefineGameButtons(ClassSet& classes) {
  // Ordered as the slots are, since a button's place here is the slot that it scrolls to.
  const std::array names{"Kez_Button_152", "Hix_Button_93",  "Nym_Button_96",
                         "Yev_Button_99",  "Wyl_Button_102", "Zun_Button_155"};
  for (int slot = 0; slot < int(names.size()); ++slot) {
    const auto wire = [slot](Clip& button) {
      // With an unlocked frame of 2, the buttons of slots 0 to 2 stay and those of 3 to 5 take
      // themselves off.
      if (Menu().GetMenuUnlockedFrame() < slot) button.RemoveFromParent();
      Helpers::WireButton(&button, [slot] { Menu().ScrollBackground(slot); });
      if (slot == MenuModel::UnlockedKez) button.SetFlag(Helpers::Selected, true);
    };
    classes.Scripts(std::string("_0_MainMenu/") + names[slot])
        .At(1, wire, {.labels = {"up", "over", "s_over", "selected"}})
        .StopAt({"up"});
  }
}

// One of the three counts of the current slot.
struct Counter {
  // Pointers to members, called on the menu each time a bubble is filled, so a bubble shows the
  // counts of that moment and not those of the time of definition.
  int (MainScene::*found)() const;
  int (MainScene::*total)() const;

  // The bubble's own tally is always on show, since a finger cannot point without tapping.
  void ShowOn(Clip& bubble) const {
    const int have = (Menu().*found)(), all = (Menu().*total)();
    // Equal counts pick "all", which includes 0 of 0; 7 of 12 picks "some".
    Helpers::TryGotoAndStopInside(&bubble, "button", have == all ? "all" : "some");
    if (auto* tally = bubble.Expect<TextField>("tally"))
      tally->SetText(std::to_string(have) + " / " + std::to_string(all));
  }

  void ShowDigits(Clip* digits) const {
    // Frames count from 1 and a count may be zero, so 0 goes to frame 1 and 12 to frame 13.
    Helpers::TryGotoAndStopInside(digits, "count", (Menu().*found)() + 1);
    Helpers::TryGotoAndStopInside(digits, "totalCount", (Menu().*total)() + 1);
  }
};

void DefineBubbles(ClassSet& classes) {
  // Defines a bubble and its rollover from one counter, and hands back the bubble's scripts so
  // that the achievements bubble can be given a click action as well.
  const auto define = [&](const std::string& bubble, const std::string& rollover, Counter counter) -> ClipScripts& {
    const auto fill = [counter](Clip& clip) {
      // Keeps the rollover from catching the pointer itself.
      clip.mouseEnabled = false;
      counter.ShowDigits(clip.Expect("bubble"));
    };
    classes.Scripts("_0_MainMenu/" + rollover)
        .At(1, fill, {.children = {"bubble.count", "bubble.totalCount"}})
        .StopAt({"shown"});
    return classes.Scripts("_0_MainMenu/" + bubble)
        .At(1, [counter](Clip& clip) { counter.ShowOn(clip); },
            {.children = {"button", "tally"}, .labels = {"up", "over"}})
        .StopAt({"rest", "over"});
  };
  define("FailsButton_105", "FailBubbleRolloverKez_108",
         {&MainScene::GetUniqueFailCount, &MainScene::GetTotalUniqueFailCount});
  define("BiosButton_128", "BiosBubbleRollover_130", {&MainScene::GetBiosCount, &MainScene::GetTotalBiosCount});
  define("AchievementsButton_123", "AchBubbleRollover_125", {&MainScene::GetAchCount, &MainScene::GetTotalAchCount})
      .At(1,
          [](Clip& bubble) { Helpers::OnClick(&bubble, [&bubble] { AchMain::instance->Toggle(bubble.GetStage()); }); });
}

void DefineSlider(ClassSet& classes) {
  // A stretch sets up both panels on its label, moves the border on "-border" and arrives on "-end".
  struct Stretch {
    std::string label;
    std::string slowLabel;  // of a fast stretch: the one that makes the last step
  };
  ClipScripts& slider = classes.Scripts("_0_MainMenu/BGsMainMenu_2");
  slider.StopAt({1}).At(1, [](Clip& clip) { Menu().SetupBg(clip.Expect("prevbg")); },
                        {.children = {"prevbg"}, .labels = {"kez"}});
  // A fast stretch names the slow one of the same direction; a slow one leaves that empty, which
  // is how arrive tells them apart.
  for (const Stretch& stretch :
       {Stretch{"transR"}, Stretch{"transL"}, Stretch{"transRloop", "transR"}, Stretch{"transLloop", "transL"}}) {
    const auto setUp = [](Clip& clip) {
      for (const char* panel : {"prevbg", "bgnext"}) Menu().SetupBg(clip.Expect(panel));
    };
    const auto arrive = [stretch](Clip& clip) {
      // Runs before FrameDelta is read, so the choice below rests on the state after this step. A
      // delta of 3 then plays the fast stretch again, while a delta of 1 plays the slow one, whose
      // own end rests on "kez".
      Menu().PopBackground();
      if (stretch.slowLabel.empty()) return clip.GotoAndStop("kez");
      clip.GotoAndPlay(Menu().FrameDelta() > 1 ? stretch.label : stretch.slowLabel);
    };
    slider.At(stretch.label, setUp, {.children = {"prevbg", "bgnext"}})
        .At(stretch.label + "-border", [](Clip&) { Menu().UpdateBorder(); })
        .At(stretch.label + "-end", arrive);
  }
}

void DefinePanel(ClassSet& classes) {
  const auto wire = [](Clip& panel) {
    panel.Stop();
    Helpers::WireButton(panel.Expect("skipbutt"), [] {
      // Set before PlayGame, so that the flag is in place when the launch begins.
      Menu().skipIntro = true;
      Menu().PlayGame();
    });
    Helpers::WireButton(panel.Expect("playbutt"), [&panel] {
      // The panel sits in the slider and the slider in the menu clip, whose "transition" is
      // played. Playing thus goes by way of the menu's timeline, while skipping calls PlayGame
      // directly.
      if (const Clip* slider = panel.ParentClip()) Helpers::TryGotoAndPlay(slider->ParentClip(), "transition");
    });
  };
  ClipScripts& panel = classes.Scripts("_0_MainMenu/BGsMainInner_3");
  for (const std::string& slot : GameLabels) panel.At(slot, wire, {.children = {"playbutt", "skipbutt"}});
  // A second script on this label, besides the wiring one: the skip button is wired here too, but
  // hidden.
  panel.At(GameLabels[MenuModel::UnlockedZun], [](Clip& finale) {
    if (Clip* skip = finale.Expect("skipbutt")) skip->visible = false;
  });
}

}  // namespace

void DefineMainMenu(ClassSet& classes) {
  DefineMenuClip(classes);
  DefineGameButtons(classes);
  DefineBubbles(classes);
  DefineSlider(classes);
  DefinePanel(classes);
}

}  // namespace pembrin
