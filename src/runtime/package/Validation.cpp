/*
 * Decides whether a package's bytes can be read in place; Package::Open asks before it reads any
 * field. FlatBuffers' verifier checks the structure first, then come the clips with all they hold,
 * and last the drawings, panels, texts and sounds. The first failure ends the check with a bare
 * false.
 */
#include "runtime/package/Validation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "package_generated.h"

namespace pembrin {
namespace {

constexpr uint32_t MostTables = 20'000'000;

// NaN fails here along with infinity, since every comparison with NaN is false.
bool Sane(std::initializer_list<double> numbers) {
  return std::ranges::all_of(numbers, [](double number) { return std::abs(number) < 1e7; });
}

bool Sane(const format::Box* box) { return !box || Sane({box->x(), box->y(), box->width(), box->height()}); }

template <class List, class Test>
bool All(const List* list, Test test) {
  return std::all_of(list->begin(), list->end(), test);
}

// A clip may place only the clips before it, which rules out one that holds itself.
uint32_t SymbolCount(const format::Package& package, format::Kind kind, uint32_t clipIndex) {
  // A symbol must be below the count returned: a group's can only be 0, clip 3 may place clips 0
  // to 2, and clip 0 none. Any other kind gets 0, which refuses every symbol.
  switch (kind) {
    case format::Kind::Group:
      return 1;
    case format::Kind::Drawing:
      return package.drawings()->size();
    case format::Kind::Panel:
      return package.panels()->size();
    case format::Kind::Text:
      return package.texts()->size();
    case format::Kind::Clip:
      return clipIndex;
  }
  return 0;
}

bool IsSoundPlacement(const format::Clip& clip, int index) {
  const auto& placement = *clip.placements()->Get(index);
  // A group comes before its members, so groups cannot form a ring, and the lookup below stays
  // within the list. A negative group means none.
  if (placement.group() >= index || placement.keys()->size() == 0) return false;
  if (!Sane(placement.mask()) || !Sane({placement.mask_radius()})) return false;
  if (placement.group() >= 0) {
    const auto& group = *clip.placements()->Get(placement.group());
    if (group.kind() != format::Kind::Group) return false;
    // A group on frames 5 to 20 may hold a placement on 8 to 12, but not one on 4 to 10.
    if (group.first() > placement.first() || group.last() < placement.last()) return false;
  }
  int previous = -1;
  return All(placement.keys(), [&](const format::Key* key) {
    // The exchange stores this key's frame and yields the one before, so frames must rise
    // strictly: 0, 4, 9 passes and 4, 4 fails.
    return std::exchange(previous, key->frame()) < key->frame() &&
           Sane({key->x(), key->y(), key->scale_x(), key->scale_y(), key->rotation()});
  });
}

bool IsSoundClip(const format::Package& package, uint32_t clipIndex) {
  const auto& clip = *package.clips()->Get(clipIndex);
  for (uint32_t index = 0; index < clip.placements()->size(); ++index) {
    const auto& placement = *clip.placements()->Get(index);
    if (placement.symbol() >= SymbolCount(package, placement.kind(), clipIndex)) return false;
    if (!IsSoundPlacement(clip, int(index))) return false;
  }
  return clip.frames() >= 1 &&
         All(clip.labels(), [&](auto* label) { return label->frame() >= 1 && label->frame() <= clip.frames(); }) &&
         All(clip.sounds(),
             [&](auto* cue) { return cue->sound() < package.sounds()->size() && Sane({cue->volume()}); }) &&
         // The game reads each step by its operation, so one from a newer packer has no reader.
         (!clip.steps() || All(clip.steps(), [](auto* step) { return step->op() <= format::Op::MAX; }));
}

}  // namespace

bool IsSoundPackage(std::span<const uint8_t> buffer) {
  flatbuffers::Verifier verifier(buffer.data(), buffer.size(), 64, MostTables);
  // Has to come first, as the accessors below follow offsets without checking them.
  if (!format::VerifyPackageBuffer(verifier)) return false;
  const auto& package = *format::GetPackage(buffer.data());
  for (uint32_t index = 0; index < package.clips()->size(); ++index) {
    if (!IsSoundClip(package, index)) return false;
  }
  return All(package.drawings(), [](auto* drawing) { return Sane(drawing->bounds()) && Sane(drawing->opaque()); }) &&
         All(package.panels(),
             [](auto* panel) {
               return Sane(panel->box()) && Sane({panel->radius(), panel->opacity()});
             }) &&
         All(package.texts(),
             [](auto* text) { return Sane(text->box()) && text->size() > 0 && text->size() < 1000; }) &&
         All(package.sounds(), [](auto* sound) { return sound->milliseconds() >= 1 && Sane({sound->milliseconds()}); });
}

}  // namespace pembrin
