/*
 * Reads frame numbers and timings from orders and supplies the easing curves. Timing::Of settles
 * the span of a change and picks its curve by name; Track::Follow later calls that curve through
 * Progress for each frame but the last, where the progress is simply 1.
 */
#include "pack/stage/Track.h"

#include <fmt/core.h>

#include "format/Easing.h"

namespace pembrin::pack {
namespace {

template <format::Ease Kind>
double Standard(double t) {
  return format::Eased(Kind, t);
}

// Runs from 0 to 1 but overshoots to about 1.1 near t = 0.58 before it settles.
double Back(double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }

// A fall, a bounce and a smaller one.
double Bounce(double t) {
  // The pieces meet at 1, at t = 0.5 and 0.82. Between them the value dips to about 0.85 at 0.66,
  // then to 0.96 at 0.91.
  if (t < 0.5) return 4 * t * t;
  return t < 0.82 ? 1 - 6 * (t - 0.5) * (0.82 - t) : 1 - 5 * (t - 0.82) * (1 - t);
}

}  // namespace

int FrameIn(const Data& frame, int clipFrames) {
  const int number = frame.Whole();
  if (number < 1 || number > clipFrames) {
    frame.Fail(fmt::format("frame {} is outside the clip, which has {}", number, clipFrames));
  }
  return number;
}

Timing Timing::Of(const Data& order, int frame, int clipFrames, int length) {
  static const std::map<std::string, double (*)(double)> eases{{"inout", Standard<format::Ease::InOut>},
                                                               {"linear", Standard<format::Ease::Linear>},
                                                               {"in", Standard<format::Ease::In>},
                                                               {"out", Standard<format::Ease::Out>},
                                                               {"back", Back},
                                                               {"bounce", Bounce}};
  const auto ease = eases.find(order["ease"].Text("inout"));
  if (ease == eases.end()) order["ease"].Fail("unknown ease '" + order["ease"].Text() + "'");
  // `by` names the last frame itself and wins over `for`, which counts from `frame`: 12 from frame
  // 10 ends at 22.
  const int to = order["by"] ? FrameIn(order["by"], clipFrames) : frame + int(std::lround(order["for"].Number(length)));
  if (to < frame) order.Fail(fmt::format("it would end at frame {}, before it begins at {}", to, frame));
  return {frame, to, ease->second};
}

}  // namespace pembrin::pack
