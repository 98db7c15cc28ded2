#include <array>

#include "game/scenes/Hix/HixScenes.h"

namespace pembrin {
namespace {

constexpr int EvidenceFrame = 1392;

struct Item {
  std::string name;  ///< of its button, and the label of its view
  int frame;
};

/// An action that shows the view whose label is in that property of the court.
SceneScript::Script TurnTo(const std::string& property) {
  return [property](Clip& court) { court.GotoAndStop(std::string(court.Property(property))); };
}

void Present(Clip& court) { court.GotoAndPlay(court.Flag("failname") ? "efail" : "ESuccess"); }

}  // namespace

void AddEvidenceRing(SceneScript trial) {
  const std::array<Item, 6> ring{
      {{"badge", 1393}, {"bag", 1399}, {"photo", 1404}, {"device", 1410}, {"tape", 1416}, {"note", 1421}}};

  std::vector<Option> items;
  items.reserve(ring.size());
  for (size_t index = 0; index < ring.size(); ++index) {
    const auto& [name, frame] = ring[index];
    items.emplace_back(name, Label{name});
    const auto describe = [ring, index](Clip& court) {
      court.SetProperty("leftTarget", ring[(index + ring.size() - 1) % ring.size()].name);
      court.SetProperty("rightTarget", ring[(index + 1) % ring.size()].name);
      court.SetProperty("failname", ring[index].name == "bag" ? "" : ring[index].name);
    };
    trial.Stop(frame)
        .Do(frame, describe, {.labels = {"efail", "ESuccess"}})
        .Button(frame, "left", TurnTo("leftTarget"))
        .Button(frame, "right", TurnTo("rightTarget"))
        .Button(frame, "present", Present)
        .Button(frame, "back", [](Clip& court) { court.GotoAndStop("Evidence"); });
  }
  trial.SetPath(EvidenceFrame, {"b", 2}).Choice(EvidenceFrame, items).NeedsLabel(EvidenceFrame, "Evidence");
}

void DefineHixCourtroom(const SceneKit& kit) { AddEvidenceRing(kit.Scene("Hix_Cellphone")); }

}  // namespace pembrin
