#include "monkey/Referee.h"

namespace pembrin {
namespace {

// Far more than a random walk needs to find its way out of the menu or of any screen.
constexpr int MostFramesWithoutProgress = 20'000;

}  // namespace

void Referee::Watch(const View& view, const std::vector<std::string>& log, int frame) {
  if (scene_.lock().get() != view.scene) BeginPlay(view);
  for (const std::string& line : log) CheckLine(line);

  if (view.failScreens.size() > 1) throw std::runtime_error("one play of a scene has failed twice");
  for (const Clip* screen : view.failScreens) fails_.insert(screen->Property("failwordLabel"));

  if (view.scene && framesOfPlay_.insert(view.scene->CurrentFrame()).second) lastProgress_ = frame;
  if (frame - lastProgress_ > MostFramesWithoutProgress) throw std::runtime_error("no run of taps leads on");
}

void Referee::BeginPlay(const View& view) {
  // The last scene of an episode stays inside its controller until the next launch.
  const auto old = std::exchange(scene_, {}).lock();
  if (old && !old->Parent()) throw std::runtime_error(old->ClassName() + " was dropped but not freed");
  if (!view.scene) return;
  scene_ = view.scene->Shared<Clip>();
  framesOfPlay_.clear();
  ++plays_;
  if (!scenes_.insert(view.scene->ClassName()).second) return;
  for (const auto& [key, clipClass] : view.controller->Scenes()) rows_.insert(clipClass);
  for (const auto& place : view.controller->episode.places) mapPieces_.insert({place->node, place->counter});
}

void Referee::CheckLine(const std::string& line) const {
  // A map also asks for the nodes and counters of the stages that it does not show yet.
  const size_t in = line.rfind(" in ");
  if (line.starts_with("couldn't go to ") && in != line.npos && mapPieces_.contains(line.substr(in + 4))) return;
  for (const char* complaint : {"couldn't ", "Couldn't ", "Unrecognized ", "go round in a circle"}) {
    if (line.find(complaint) != line.npos) throw std::runtime_error("logged: " + line);
  }
}

std::vector<std::string> Referee::Unplayed() const {
  std::vector<std::string> unplayed;
  std::ranges::set_difference(rows_, scenes_, std::back_inserter(unplayed));
  return unplayed;
}

}  // namespace pembrin
