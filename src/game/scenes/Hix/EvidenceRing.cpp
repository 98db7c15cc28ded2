#include <array>

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

constexpr int EvidenceFrame = 1392;

struct Item {
  std::string name;  ///< of its button, and the label of its view
  int frame;
};

}  // namespace

void AddEvidenceRing(SceneScript trial) {
  const std::array<Item, 6> ring{
      {{"badge", 1393}, {"bag", 1399}, {"photo", 1404}, {"device", 1410}, {"tape", 1416}, {"note", 1421}}};
  const auto view = [](const std::string& label) { return [label](Clip& court) { court.GotoAndStop(label); }; };

  std::vector<Option> items;
  items.reserve(ring.size());
  for (size_t index = 0; index < ring.size(); ++index) {
    const auto& [name, frame] = ring[index];
    items.emplace_back(name, Label{name});
    trial.Stop(frame)
        .Button(frame, "left", view(ring[(index + ring.size() - 1) % ring.size()].name))
        .Button(frame, "right", view(ring[(index + 1) % ring.size()].name))
        .Options(frame, {{"present", Label{name == "bag" ? "ESuccess" : "efail"}}})
        .Button(frame, "back", view("Evidence"));
  }
  trial.SetPath(EvidenceFrame, {"b", 2}).Choice(EvidenceFrame, items).NeedsLabel(EvidenceFrame, "Evidence");
}

}  // namespace pembrin
