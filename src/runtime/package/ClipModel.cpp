#include "runtime/package/ClipModel.h"

#include <span>

#include "format/Easing.h"
#include "runtime/package/Reading.h"

namespace pembrin {

bool PlacementModel::IsGroup() const { return data.kind() == format::Kind::Group; }
bool PlacementModel::IsClip() const { return data.kind() == format::Kind::Clip; }
uint32_t PlacementModel::Symbol() const { return data.symbol(); }
int PlacementModel::Group() const { return data.group(); }
std::string_view PlacementModel::Name() const { return Read(data.name()); }
bool PlacementModel::Touchable() const { return data.touchable(); }

std::optional<Mask> PlacementModel::GetMask() const {
  return data.mask() ? std::optional(Mask{Read(data.mask()), data.mask_radius()}) : std::nullopt;
}

Pose PlacementModel::PoseAt(int frame) const {
  const std::span keys(data.keys()->Get(0), data.keys()->size());
  const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end(), frame, {}, &format::Key::frame);
  const format::Key& from = *(next - 1);
  const format::Key& to = next == keys.end() ? from : *next;
  const int length = to.frame() - from.frame();
  const double t = length > 0 ? format::Eased(from.ease(), double(frame - from.frame()) / length) : 0;
  const auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return {{mix(from.x(), to.x()), mix(from.y(), to.y())},
          {mix(from.scale_x(), to.scale_x()), mix(from.scale_y(), to.scale_y())},
          mix(from.rotation(), to.rotation()),
          mix(from.alpha(), to.alpha()) / 255};
}

ClipModel::ClipModel(const Package& package, const format::Clip& data)
    : package(package),
      name(Read(data.name())),
      base(Read(data.base())),
      episode(Read(data.episode())),
      frames(data.frames()),
      stopped(data.stopped()),
      loops(data.loops()),
      button(data.button()),
      data_(data) {
  for (const auto* label : *data.labels()) labels.push_back({Read(label->name()), label->frame()});
  for (const auto* line : *data.lines()) lines.push_back({Read(line->name()), line->frame()});
  for (const auto* placement : *data.placements()) spans.push_back({placement->first(), placement->last()});
  for (const auto* cue : *data.sounds()) {
    sounds.push_back({cue->sound(), {cue->first(), cue->last()}, cue->loop(), cue->volume()});
  }
  for (const auto* property : *data.properties()) {
    properties.emplace_back(Read(property->name()), Read(property->value()));
  }
  if (data.steps()) {
    for (const auto* step : *data.steps()) {
      std::vector<std::string_view> args;
      for (const auto* arg : *step->args()) args.push_back(Read(arg));
      steps.push_back({step->frame(), step->op(), std::move(args)});
    }
  }
}

PlacementModel ClipModel::Placement(int index) const { return PlacementModel(*data_.placements()->Get(index)); }

std::optional<int> ClipModel::FrameOf(std::string_view label) const {
  const auto found = std::ranges::find(labels, label, &Label::name);
  return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

std::string_view ClipModel::LabelAt(int frame) const {
  Label latest{"", 0};
  for (const Label& label : labels) {
    if (label.frame <= frame && label.frame > latest.frame) latest = label;
  }
  return latest.name;
}

}  // namespace pembrin
