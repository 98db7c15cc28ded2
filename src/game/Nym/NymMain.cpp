#include "game/Nym/NymMain.h"

#include "game/episode/StagedEpisodes.h"
#include "runtime/base/Trace.h"
#include "runtime/display/Stage.h"

namespace pembrin {
namespace {

constexpr size_t PaintingCount = 30;
constexpr int CollectedFrame = 2, PopUpRestingFrame = 45;

}  // namespace

NymMain::NymMain(MenuModel* mainMenu, SceneTable sceneTable)
    : Controller(StagedEpisodes::Describe("nym", NymMapPlan), mainMenu, std::move(sceneTable)) {
  progress_.Number("tfc", totalFailCount).Names("pa_", paintings).Stages("p_", paths).Number("r_", recentPath);
  punlocker_ = NewFromTable("NymPUnlocker");
  if (!punlocker_) return;
  punlocker_->GotoAndStop(PopUpRestingFrame);
  punlocker_->SetPosition(Stage::StageWidth, Stage::StageHeight / 2);
  AddChild(punlocker_);
}

void NymMain::StartScene(const std::string& key) {
  const std::string target = key == "NymTimed5" ? "timed5" : key;
  if (!CanStart(target)) return Controller::StartScene(target);
  if (target == "NymJumble") ++jumblesHopped;
  DriveSub("");
  Controller::StartScene(target);
  AddChild(punlocker_);
}

void NymMain::SetupPainting(Clip& painting) {
  if (paintings.contains(painting.name)) {
    Trace("got painting: " + painting.name);
    return painting.GotoAndStop(CollectedFrame);
  }
  Trace("painting: " + painting.name);
  painting.On(Event::MouseDown, "painting", weak_from_this(), [this, &painting] {
    painting.Off(Event::MouseDown, "painting");
    painting.mouseEnabled = painting.mouseChildren = false;
    painting.GotoAndStop(CollectedFrame);
    UnlockPainting(painting.name);
  });
}

void NymMain::UnlockPainting(const std::string& paintingName) {
  Trace("unlock painting: " + paintingName);
  paintings.insert(paintingName);
  if (paintings.size() == PaintingCount) UnlockAchievement("paintings");
  if (punlocker_) {
    punlocker_->SetProperty("paintingName", paintingName);
    punlocker_->SetProperty("paintingNum", std::to_string(paintings.size()));
    punlocker_->GotoAndPlay(1);
  }
  SaveToDisk();
}

}  // namespace pembrin
