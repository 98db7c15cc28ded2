#include "game/Hix/HixMain.h"

#include "game/episode/StagedEpisodes.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"

namespace pembrin {
namespace {

constexpr size_t DonutCount = 5;
constexpr double PopUpAbovePointer = 15;

}  // namespace

HixMain::HixMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("hix", HixMapPlan), mainMenu, std::move(sceneTable)) {
  progress_.Number("tfc", totalFailCount).Stages("p_", paths).Names("d_", donuts).Number("r_", recentPath);
}

void HixMain::SetupDonut(Clip& donut) {
  if (donuts.contains(donut.name)) {
    donut.mouseEnabled = donut.mouseChildren = false;
  } else {
    donut.On(Event::Click, "donut", weak_from_this(), [this, &donut] { DonutClick(donut); });
  }
}

void HixMain::DonutClick(Clip& donut) {
  if (donuts.insert(donut.name).second) {
    Trace("Donut gotten: " + donut.name);
    donut.visible = false;
    SaveToDisk();
    Stage& stage = *Player::Get().stage;
    if (const auto popUp = NewFromTable("DonutGet")) {
      popUp->SetPosition(stage.mouse.x, stage.mouse.y - PopUpAbovePointer);
      stage.AddChild(popUp);
    }
  }
  if (donuts.size() == DonutCount) UnlockAchievement("donuts");
}

}  // namespace pembrin
