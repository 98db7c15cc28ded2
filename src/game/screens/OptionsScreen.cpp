/*
 * Wires the options panel and the two confirmations that it can open. The panel is wired as its
 * frame 1 plays, and subs, full screen and the clearing of data go through the menu's instance,
 * which has to exist by then. The confirmations lie in the menu clip, beside the panel's holder,
 * so the panel climbs two parents to open one, and the full-screen one walks back down to find the
 * button to update.
 */
#include "game/common/Helpers.h"
#include "game/menu/MainScene.h"
#include "game/screens/MenuScreens.h"
#include "porting/BuildSettings.h"
#include "runtime/Player.h"

namespace pembrin {
namespace {

constexpr const char* SwitchOn = "on";

// The panel lies in the holder `options` of the menu clip.
void OpenConfirmation(const Clip& panel, std::string_view name) {
  const Clip* holder = panel.ParentClip();
  Helpers::TryGotoAndStopInside(holder ? holder->ParentClip() : nullptr, name, "open");
}

void WirePanel(Clip& panel) {
  for (const std::string link : {"twitter", "discord", "site"}) {
    // One word names both the button and the address: "site" gives siteButt and Address("site").
    Helpers::UrlButton(panel.Expect(link + "Butt"), BuildSettings::Get().Address(link));
  }
  Clip* subs = panel.Expect("subs");
  if (MainScene::instance->subs != "none") Helpers::TryGotoAndStop(subs, SwitchOn);
  Helpers::OnClick(subs, [subs] { MainScene::instance->ToggleSubs(subs); });

  Clip* fullScreen = panel.Expect("fullscreenButton");
  if (Player::Get().stage->fullScreen) Helpers::TryGotoAndStop(fullScreen, SwitchOn);
  Helpers::OnClick(fullScreen, [&panel, fullScreen] {
    // Leaving full screen is done at once; entering it asks first.
    Player::Get().stage->fullScreen ? MainScene::instance->ToggleFullScreen(fullScreen)
                                    : OpenConfirmation(panel, "fullConfirm");
  });

  Helpers::WireButton(panel.Expect("cleardataButton"), [&panel] { OpenConfirmation(panel, "deleteConfirm"); });
  Helpers::WireButton(panel.Expect("quitButton"), [] { Player::Get().application.Exit(); });
}

void WireFullScreenConfirmation(Clip& confirmation) {
  Helpers::WireButton(confirmation.Expect("okButt"), [&confirmation] {
    // Frame 1 is a stop of this clip, so this takes it off "open".
    confirmation.GotoAndPlay(1);
    Clip* toggle = confirmation.ParentClip();
    // One missing clip makes the rest of the walk null, and null is then what ToggleFullScreen
    // gets.
    for (const char* child : {"options", "inner", "fullscreenButton"})
      toggle = toggle ? toggle->Expect(child) : nullptr;
    MainScene::instance->ToggleFullScreen(toggle);
  });
}

void WireDeleteConfirmation(Clip& confirmation) {
  Helpers::WireButton(confirmation.Expect("deleteButt"), [] {
    // The data goes first, so that the refresh comes after the clearing.
    MainScene::instance->clearData();
    MainScene::instance->Refresh();
  });
  Helpers::WireButton(confirmation.Expect("cancelButt"), [&confirmation] { confirmation.GotoAndStop(1); });
}

}  // namespace

void DefineOptionsScreen(ClassSet& classes) {
  classes.Scripts("_0_MainMenu/OPtionsscreen_133")
      .At(1, WirePanel,
          {.children = {"twitterButt", "discordButt", "siteButt", "subs", "fullscreenButton", "cleardataButton",
                        "quitButton"}});
  classes.Scripts("_0_MainMenu/deletescreencopy_163")
      .StopAt({1, "open"})
      .At("open", WireFullScreenConfirmation, {.children = {"okButt"}});
  classes.Scripts("_0_MainMenu/deletescreen_159")
      .At("open", WireDeleteConfirmation, {.children = {"deleteButt", "cancelButt"}})
      .StopAt({1, "open"});
}

}  // namespace pembrin
