// The soundtrack panels of the finale's sixteen endings: their links, whose addresses are build settings, and the
// heading that shows a panel under the pointer.

#include <fmt/core.h>

#include <set>

#include "game/common/MenuModel.h"
#include "porting/BuildSettings.h"
#include "runtime/Player.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The panels, by ending, and the links of each.
const std::vector<std::pair<const char*, std::vector<const char*>>> Panels{
    {"TankScnee/muiscCreditscopy_122", {"intro", "credits", "ramp", "fullsoundtrack"}},
    {"sdkl/muiscCreditscopy_97", {"intro", "credits", "fullsoundtrack"}},
    {"bvshgh/muiscCreditscopy_98", {"intro", "credits", "scooter", "fullsoundtrack"}},
    {"cahb/muiscCreditscopy_68", {"intro", "credits", "train", "macbeth", "fullsoundtrack"}},
    {"horn/muiscCreditscopy_118", {"intro", "credits", "fullsoundtrack"}},
    {"Zun_F4_Ocarina/muiscCreditscopy_97", {"intro", "codec", "credits", "fullsoundtrack"}},
    {"accept/muiscCreditscopy_105", {"intro", "fullsoundtrack"}},
    {"Zun_H4_Broken/muiscCreditscopy_70", {"intro", "credits", "fullsoundtrack"}},
    {"Zun_J6_Droppod/muiscCreditscopy_100", {"intro", "credits", "fullsoundtrack"}},
    {"Zun_K3_Staple/muiscCreditscopy_72", {"intro", "credits", "blade", "jojo", "dio", "potg", "fullsoundtrack"}},
    {"Zun_L3_Deuces/muiscCreditscopy_66", {"intro", "credits", "fullsoundtrack"}},
    {"govt/muiscCreditscopy_112", {"intro", "credits", "fullsoundtrack"}},
    {"morvash/muiscCreditscopy_124", {"intro", "credits", "fullsoundtrack"}},
    {"Zun_N3_Wombocombo/muiscCreditscopy_76", {"intro", "tank", "credits", "fullsoundtrack"}},
    {"Zun_P4_Mechs/muiscCreditscopy_170", {"intro", "credits", "tank", "fullsoundtrack"}},
    {"Zun_Q5_Pembrinplan/muiscCreditscopy_98", {"intro", "dbz", "credits", "diversion", "fullsoundtrack"}}};

class SoundtrackPanels : public GameFixture {
 protected:
  /// Every setting has an address of its own name, but for the one left empty.
  void Open(const std::string& empty = {}) {
    options.adjustDevice = [empty](Device& device) {
      device.services.Provide(std::make_shared<BuildSettings>(BuildSettings{.addresses = Addresses(empty)}));
    };
    Launch(MenuModel::UnlockedZun, false);
    game->Wait(101'000);
    game->Until("{Zun_0_Hub}");
  }

  static std::map<std::string, std::string> Addresses(const std::string& empty) {
    std::map<std::string, std::string> addresses;
    for (const char* ending : {"a", "b", "c", "d", "e", "f", "g", "h", "j", "k", "l", "m", "m1", "m2", "n", "p", "q"}) {
      for (const char* track :
           {"intro", "scooter", "macbeth", "codec", "blade", "jojo", "dio", "potg", "tank", "dbz", "diversion"}) {
        addresses[fmt::format("zun.{}.{}", ending, track)] = "";
      }
      addresses[fmt::format("zun.credits-{}", ending)] = "";
    }
    addresses["zun.gantry"] = addresses["fullsoundtrack"] = "";
    for (auto& [name, address] : addresses) address = name == empty ? "" : "https://example.org/" + name;
    return addresses;
  }

  /// Shows the panel on the stage and taps each of its links; what they opened.
  std::vector<std::string> TapLinks(const char* panelClass, const std::vector<const char*>& links) {
    const auto panel = game->GetPlayer().domain->NewClip(panelClass);
    EXPECT_TRUE(panel) << panelClass;
    if (!panel) return {};
    panel->name = "panel";
    panel->SetPosition(640, 100);
    game->GetPlayer().Run([&] { game->GetPlayer().stage->AddChild(panel); });
    game->Step();
    const size_t before = game->OpenedAddresses().size();
    for (const char* link : links) game->Tap(std::string("panel.") + link);
    panel->RemoveFromParent();
    return {game->OpenedAddresses().begin() + long(before), game->OpenedAddresses().end()};
  }
};

// Sixty links: the whole soundtrack is one page everywhere, path A's ramp and path D's train share one, and so do the
// intros of path M's two endings; every other link has its own.
TEST_F(SoundtrackPanels, EveryLinkOpensItsOwnPageButThoseThatAreShared) {
  Open();
  std::vector<std::string> all;
  std::map<std::string, std::string> byLink;
  for (const auto& [panelClass, links] : Panels) {
    SCOPED_TRACE(panelClass);
    const std::vector<std::string> opened = TapLinks(panelClass, links);
    ASSERT_EQ(opened.size(), links.size());
    for (size_t at = 0; at < links.size(); ++at) byLink[std::string(panelClass) + " " + links[at]] = opened[at];
    all.insert(all.end(), opened.begin(), opened.end());
  }
  EXPECT_EQ(all.size(), 60);
  EXPECT_EQ(std::set(all.begin(), all.end()).size(), 60 - 15 - 1 - 1);
  EXPECT_EQ(byLink["TankScnee/muiscCreditscopy_122 ramp"], byLink["cahb/muiscCreditscopy_68 train"]);
  EXPECT_EQ(byLink["govt/muiscCreditscopy_112 intro"], byLink["morvash/muiscCreditscopy_124 intro"]);
  EXPECT_NE(byLink["Zun_N3_Wombocombo/muiscCreditscopy_76 tank"], byLink["Zun_P4_Mechs/muiscCreditscopy_170 tank"]);
  for (const auto& [panelClass, links] : Panels) {
    EXPECT_EQ(byLink[std::string(panelClass) + " fullsoundtrack"], "https://example.org/fullsoundtrack");
  }
}

TEST_F(SoundtrackPanels, ALinkWithoutAnAddressOpensNothing) {
  Open("zun.gantry");
  EXPECT_THAT(TapLinks("cahb/muiscCreditscopy_68", {"train"}), IsEmpty());
  EXPECT_THAT(TapLinks("cahb/muiscCreditscopy_68", {"macbeth"}), ElementsAre("https://example.org/zun.d.macbeth"));
}

// On path A's ending the heading shows its panel only under the pointer, and a tap keeps it open, as its links do.
TEST_F(SoundtrackPanels, AnEndingsHeadingShowsItsPanelWhenTouchedAndKeepsItAfterATapOnALink) {
  Open();
  game->Start("aend");
  game->Step(3);
  EXPECT_FALSE(game->Find("soundtrack.panel"));
  game->Tap("soundtrack");
  ASSERT_TRUE(game->Find("soundtrack.panel"));
  game->Tap("soundtrack.panel.ramp");
  EXPECT_THAT(game->OpenedAddresses(), ElementsAre("https://example.org/zun.gantry"));
  EXPECT_TRUE(game->Find("soundtrack.panel")) << "it stays after a tap";
  game->Until("{Zun_A6_Tank}", 1590);
  game->Step(3);
  EXPECT_TRUE(game->Find("soundtrack.panel")) << "and as the credits come to rest";
}

}  // namespace
}  // namespace pembrin
