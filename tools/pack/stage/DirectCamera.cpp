/*
 * Moves the camera and lays fades over the stage. DirectCamera obeys its orders in a chain, each
 * starting on the frame where the one before finished easing; Obey writes zoom, turn, centre and
 * shake into the staging's camera. DirectFade leaves the camera alone: it enters a sheet as large
 * as the screen and eases its alpha.
 */
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr int ShakeFrames = 14, FadeFrames = 12, FlashFrames = 8;
constexpr double FollowingLag = 0.14;

// An actor's middle; for a person the chest, and from close by the face.
Point Subject(Staging& staging, const Data& on, double zoom, int frame, int namedAt) {
  if (on.At(0).IsNumber() || on.At(0).Text().find('.') != std::string::npos) return staging.Locate(on, frame, namedAt);
  const Actor& actor = staging.Get(on, on.At(0).Text(), namedAt);
  const Look& look = actor.LookAt(frame);
  Point middle = Centre(look.bounds);
  // Between a zoom of 1.6 and one of 2.8 the aim goes from 0.5 to 0.68 of the way from the
  // person's origin to bounds.y; at 2.2 it is 0.59. Outside that range the clamp holds it at the
  // nearer end.
  if (look.puppet) middle = {0, look.bounds.y * Mix(0.5, 0.68, std::clamp((zoom - 1.6) / 1.2, 0.0, 1.0))};
  middle = staging.MatrixOf(actor, frame).Apply(middle);
  return {middle.x + on.At(1).Number(0), middle.y + on.At(2).Number(0)};
}

int Obey(Staging& staging, const Data& order, int frame) {
  order.Allow("on follow wide zoom turn shake by for ease");
  Staging::Camera& camera = staging.camera;
  const Timing timing = Timing::Of(order, frame, staging.Frames());
  const bool wide = order["wide"].Truth();
  const double zoom = order["zoom"].Number(wide ? 1 : camera.zoom.At(timing.to));
  if (zoom <= 0) order["zoom"].Fail("the zoom must be above 0");
  const Data subject = order["follow"] ? order["follow"] : order["on"];
  const auto aim = [&](int at) { return staging.WithinSet(Subject(staging, subject, zoom, at, frame), zoom, frame); };

  // The width of the view is what eases, not the zoom: that keeps a pan and a zoom in step.
  if (wide || order["zoom"]) {
    // Halfway from a zoom of 1 to one of 2 this gives 1 / 0.75, about 1.33, and not 1.5.
    camera.zoom.Follow(timing,
                       [from = camera.zoom.At(frame), zoom](double t) { return 1 / Mix(1 / from, 1 / zoom, t); });
  }
  if (wide || order["turn"]) camera.turn.Tween(timing, order["turn"].Number(0));
  if (wide || subject) camera.centre.Tween(timing, subject ? aim(timing.to) : Centre(Screen));
  for (int at = timing.to + 1; order["follow"] && at <= staging.EndOfShot(frame); ++at) {
    // Each frame builds on the one before, so they must be set in rising order. The camera closes
    // 0.14 of the gap, 14 out of 100, and rests when less than 2 remain.
    const Point before = camera.centre.At(at - 1), wanted = aim(at);
    camera.centre.Set(at, Distance(before, wanted) < 2 ? before : Mix(before, wanted, FollowingLag));
  }
  if (const Data shake = order["shake"]) {
    camera.shake.Set(frame, shake.At(0).Number());
    camera.shake.Tween({frame, frame + int(shake.At(1).Number(ShakeFrames)), [](double t) { return t; }}, 0);
  }
  return timing.to;
}

}  // namespace

void DirectCamera(Staging& staging, const Data& orders, int frame) {
  if (staging.cuts.empty()) orders.Fail("a clip without a set has no camera");
  for (const Data& order : orders.Items()) frame = Obey(staging, order, frame);
}

void DirectFade(Staging& staging, const Data& order, int frame) {
  const Data way = order.At(0);
  if (!way.Is("in") && !way.Is("out") && !way.Is("flash")) way.Fail("a fade is in, out or flash");
  // A flash eases as a fade in does, from full to nothing; only its usual colour and length
  // differ.
  const bool out = way.Is("out"), flash = way.Is("flash");
  const int end = frame + int(order.At(1).Number(flash ? FlashFrames : FadeFrames));
  const Data sheet =
      order.MadeList({order.Made(0), order.Made(0), order.Made(Screen.width), order.Made(Screen.height)});
  const Data color = order.At(2) ? order.At(2) : order.Made(Hex(flash ? Paper : Ink));

  // A fade out holds until the next fade or cut.
  if (Actor* before = staging.Find("the fade", frame)) before->last = frame - 1;
  Actor& veil = staging.Enter(order.Made("the fade"), frame, true);
  veil.last = std::min(out ? staging.Frames() : end, staging.EndOfShot(frame));
  veil.touch = false;
  veil.look.Set(frame, staging.workshop.LookOf(order.MadeMap({{"box", sheet}, {"color", color}})));
  veil.z.Set(frame, Depths::Fade);
  veil.alpha.Set(frame, out ? 0 : 1);
  veil.alpha.Tween({frame, end, [](double t) { return t; }}, out ? 1 : 0);
}

}  // namespace pembrin::pack
