/*
 * Builds the object form of a package in `data` and turns it into bytes. Each symbol method
 * appends one entry to its list and returns the kind and index by which a placement can refer to
 * it, so a symbol has to be made before the clip that places it. Buffer packs whatever `data`
 * holds at that moment and File seals the same bytes, so more can be added and packed again.
 */
#include "support/PackageBuilder.h"

#include <fmt/format.h>

#include "format/Envelope.h"

namespace pembrin {
namespace {

// The reference stays good while the list grows, since the list holds pointers and the entry
// itself does not move.
template <class T>
T& Append(std::vector<std::unique_ptr<T>>& list) {
  return *list.emplace_back(std::make_unique<T>());
}

std::unique_ptr<format::Box> BoxOf(Rect r) { return std::make_unique<format::Box>(r.x, r.y, r.width, r.height); }

format::Key KeyAt(int frame, Point at) {
  return {uint16_t(frame), format::Ease::Linear, 255, float(at.x), float(at.y), 1, 1, 0};
}

}  // namespace

PackageBuilder::Symbol PackageBuilder::Panel(Rect box, uint32_t color, double opacity) {
  auto& panel = Append(data.panels);
  panel.box = BoxOf(box);
  panel.color = color;
  panel.opacity = float(opacity);
  return {format::Kind::Panel, uint32_t(data.panels.size() - 1)};
}

PackageBuilder::Symbol PackageBuilder::Drawing(Rect bounds, const std::string& shapes) {
  auto& drawing = Append(data.drawings);
  drawing.bounds = BoxOf(bounds);
  drawing.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", bounds.x,
                            bounds.y, bounds.width, bounds.height, shapes);
  return {format::Kind::Drawing, uint32_t(data.drawings.size() - 1)};
}

PackageBuilder::Symbol PackageBuilder::Text(const std::string& text, Rect box) {
  auto& field = Append(data.texts);
  field.text = text;
  field.font = "League Spartan";
  field.size = 30;
  field.box = BoxOf(box);
  return {format::Kind::Text, uint32_t(data.texts.size() - 1)};
}

PackageBuilder::Symbol PackageBuilder::Clip(const std::string& name, const Sketch& sketch) {
  auto& clip = Append(data.clips);
  clip.name = name;
  clip.frames = sketch.frames;
  clip.stopped = sketch.stopped;
  clip.button = sketch.button;
  for (const auto& [text, frame] : sketch.labels) {
    auto& label = Append(clip.labels);
    label.name = text;
    label.frame = frame;
  }
  for (const Placement& wanted : sketch.placements) {
    auto& placement = Append(clip.placements);
    placement.kind = wanted.symbol.kind;
    placement.symbol = wanted.symbol.index;
    placement.name = wanted.name;
    placement.first = wanted.first;
    // A placement with no last frame stays to the clip's end: in a sketch of 40 frames, 0 becomes
    // 40.
    placement.last = wanted.last ? wanted.last : sketch.frames;
    placement.group = wanted.group;
    placement.touchable = wanted.touchable;
    placement.keys = {KeyAt(placement.first, wanted.at)};
    // The second key makes the move: from `at` on the first frame to `to` on the last, with linear
    // ease between them.
    if (wanted.to) placement.keys.push_back(KeyAt(placement.last, *wanted.to));
  }
  for (const Cue& wanted : sketch.cues) {
    auto& cue = Append(clip.sounds);
    cue.sound = wanted.sound;
    cue.first = wanted.first;
    cue.last = wanted.loopsUntil;
    // An effect has `loopsUntil` 0, so it gets `loop` false and a `last` of 0.
    cue.loop = wanted.loopsUntil > 0;
  }
  return {format::Kind::Clip, uint32_t(data.clips.size() - 1)};
}

uint32_t PackageBuilder::Sound(const std::string& name, double milliseconds) {
  auto& sound = Append(data.sounds);
  sound.name = name;
  sound.milliseconds = milliseconds;
  return uint32_t(data.sounds.size() - 1);
}

Bytes PackageBuilder::Buffer() const {
  flatbuffers::FlatBufferBuilder builder;
  builder.Finish(format::Package::Pack(builder, &data));
  // Copies the bytes out, since the builder frees its memory on return.
  return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

Bytes PackageBuilder::File() const { return format::Seal(Buffer()); }

}  // namespace pembrin
