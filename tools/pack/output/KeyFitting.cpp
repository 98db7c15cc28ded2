/*
 * Turns one stance per frame into a short list of keys, each with the ease that leads to the next.
 * FitKeys walks from key to key and asks Fitter::Next how far each can reach. Next takes a
 * standstill first, then the longer of a straight and an eased move. All of them are judged by
 * Error, in stage units.
 */
#include "pack/output/KeyFitting.h"

#include "format/Easing.h"

namespace pembrin::pack {
namespace {

using format::Ease;

constexpr double Tolerance = 0.3;  // stage units

struct Fitter {
  std::span<const Stance> samples;
  double reach;

  // How far `actual` lies from the stance `t` of the way between two others.
  double Error(const Stance& actual, const Stance& from, const Stance& to, double t) const {
    // Scale and turn count by how far they shift the farthest point: with a reach of 100, a turn
    // that is off by 0.1 degrees shifts it by about 0.17, within the tolerance. Alpha may be off
    // by 0.3 / 40 = 0.0075.
    const auto off = [t](double value, double a, double b) { return std::abs(value - (a + (b - a) * t)); };
    return std::max(
        {off(actual.position.x, from.position.x, to.position.x), off(actual.position.y, from.position.y, to.position.y),
         off(actual.scale.x, from.scale.x, to.scale.x) * reach, off(actual.scale.y, from.scale.y, to.scale.y) * reach,
         off(actual.turn, from.turn, to.turn) * reach * std::numbers::pi / 180,
         off(actual.alpha, from.alpha, to.alpha) * 40});
  }

  // How far the thing moves from this sample to the next, so there must be a next one.
  double StepAfter(size_t index) const { return Error(samples[index + 1], samples[index], samples[index], 0); }

  // Checks just the samples in between, so two neighbours fit with any ease.
  bool Fits(size_t from, size_t to, Ease ease) const {
    for (size_t i = from + 1; i < to; ++i) {
      const double t = format::Eased(ease, double(i - from) / double(to - from));
      if (Error(samples[i], samples[from], samples[to], t) > Tolerance) return false;
    }
    return true;
  }

  // Where the key after `from` can lie at the farthest, and with which ease.
  std::pair<size_t, Ease> Next(size_t from) const {
    const size_t last = samples.size() - 1;
    // What stands still must stand exactly still, or it would be repainted on every frame.
    size_t still = from;
    while (still < last && StepAfter(still) == 0) ++still;
    // The hold lasts until the first sample that differs: for A A A B, the next key is at B.
    if (still > from) return {std::min(still + 1, last), Ease::Hold};

    // No move may run on into a standstill, so `moving` bounds every search below.
    size_t moving = from + 1;
    while (moving < last && StepAfter(moving) > 0) ++moving;
    size_t straight = from + 1;
    // The stride doubles while the line fits and halves when it does not. If lines fit up to 6
    // samples away, it tries 2, 4, 8, 6, 10, 8 and 7, and stays at 6.
    for (size_t stride = 1; stride > 0;) {
      const bool fits = straight + stride <= moving && Fits(from, straight + stride, Ease::Linear);
      straight += fits ? stride : 0;
      stride = fits ? stride * 2 : stride / 2;
    }
    // An eased move ends where it is slowest.
    size_t slowest = from + 1;
    while (slowest < moving && StepAfter(slowest) >= StepAfter(slowest - 1)) ++slowest;
    // Steps of 1, 2, 3, 2, 1 and then none put `fastest` 3 samples on and `slowest` 5. A step must
    // shrink by more than a thousandth to count as slowing, so rounding in an even move does not.
    const size_t fastest = slowest;
    while (slowest < moving && StepAfter(slowest) < StepAfter(slowest - 1) * 0.999) ++slowest;
    // An eased key is worth taking only where it reaches farther than the straight one.
    for (const auto& [end, ease] : {std::pair{slowest, Ease::InOut}, {slowest, Ease::Out}, {fastest, Ease::In}}) {
      if (end > straight && Fits(from, end, ease)) return {end, ease};
    }
    return {straight, Ease::Linear};
  }
};

}  // namespace

// Needs at least one sample; a single one gives a single held key.
std::vector<format::Key> FitKeys(std::span<const Stance> samples, int first, double reach) {
  const Fitter fitter{samples, reach};
  std::vector<format::Key> keys;
  for (size_t index = 0;;) {
    const bool last = index + 1 == samples.size();
    // A hold that runs to the end already shows the last sample, so A A A needs one key.
    if (last && !keys.empty() && keys.back().ease() == Ease::Hold && fitter.StepAfter(index - 1) == 0) return keys;
    const auto [next, ease] = last ? std::pair{index, Ease::Hold} : fitter.Next(index);
    const Stance& s = samples[index];
    keys.emplace_back(first + index, ease, std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255), s.position.x, s.position.y,
                      s.scale.x, s.scale.y, s.turn);
    if (last) return keys;
    index = next;
  }
}

}  // namespace pembrin::pack
