/*
 * Turns sound orders into cues on the clip, with a default volume for each kind: one-shot effects
 * may repeat at an interval, while a loop spans a range of frames.
 */
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr double EffectVolume = 0.8, LoopVolume = 0.6;

void Cue(Staging& staging, const Data& order, int first, int last, bool loop) {
  auto& cue = *staging.clip.sounds.emplace_back(std::make_unique<format::SoundCueT>());
  cue.sound = staging.workshop.library.AddSound(order.Required("is"));
  cue.first = first;
  cue.last = last;
  cue.loop = loop;
  cue.volume = float(order["volume"].Number(loop ? LoopVolume : EffectVolume));
}

Data InFull(const Data& order) { return order.IsMap() ? order : order.MadeMap({{"is", order}}); }

}  // namespace

void DirectSound(Staging& staging, const Data& orders, int frame) {
  for (const Data& item : orders.Items()) {
    const Data order = InFull(item);
    order.Allow("is volume times every");
    for (int time = 0; time < order["times"].Number(1); ++time) {
      // Each time is reckoned from the start and then cut to a whole frame, so fractions don't
      // build up: `every` 2.5 from frame 10 gives 10, 12, 15, 17. Times past the last frame are
      // dropped.
      const int at = frame + int(time * order["every"].Number(10));
      if (at <= staging.Frames()) Cue(staging, order, at, at, false);
    }
  }
}

void DirectLoop(Staging& staging, const Data& order, int first, int last) {
  InFull(order).Allow("is volume");
  if (order.Truth() && first <= last) Cue(staging, InFull(order), first, last, true);
}

}  // namespace pembrin::pack
