/*
 * Moves an actor along straight legs, or over a curve if the route has a height, and picks a
 * puppet's gait from its pace. The route is worked out twice: once to find how long the travel
 * takes, then again for the frame of arrival. MoveFeet may change the timing's ease, so it has to
 * run before the position is written and the timing is handed back.
 */
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr int PropTravelFrames = 14;
constexpr double WalkingPace = 6, RunningFromPace = 11;  // units a frame

// At an even pace, but for the first and last steps.
double Walking(double t) {
  // A ramp covers half of what the even pace would in that time, and Pace makes up for it. At t =
  // 0.12 both branches give about 0.068, and at t = 0.5 the even one gives 0.5, where the mirrored
  // half joins.
  constexpr double Ramp = 0.12, Pace = 1 / (1 - Ramp);
  if (t > 0.5) return 1 - Walking(1 - t);
  return t < Ramp ? Pace * t * t / (2 * Ramp) : Pace * (t - Ramp / 2);
}

struct Route {
  std::vector<Point> points;
  double height = 0;

  double Length() const {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
  }

  Point At(double t) const {
    if (t == 1) return points.back();
    double along = t * Length();
    size_t leg = 1;
    for (; leg + 1 < points.size() && along > Distance(points[leg - 1], points[leg]); ++leg) {
      along -= Distance(points[leg - 1], points[leg]);
    }
    // The floor keeps a leg of no length from dividing by zero.
    const Point point =
        Mix(points[leg - 1], points[leg], along / std::max(Distance(points[leg - 1], points[leg]), 1e-9));
    // y grows downwards, so the lift is subtracted: nothing at either end, the whole height at t =
    // 0.5.
    return {point.x, point.y - 4 * height * t * (1 - t)};
  }
};

Route RouteOf(Staging& staging, const Actor& actor, const Data& order, int frame, int arrival) {
  Route route{{actor.position.At(frame)}};
  std::vector<Data> stops = order["path"].Items();
  for (const char* key : {"to", "arc"}) {
    if (order[key]) stops.push_back(order[key]);
  }
  for (const Data& stop : stops) route.points.push_back(staging.Locate(stop, arrival, frame));
  // Counted from the last stop so far, so it adds a leg after `path`, `to` and `arc`.
  if (const Data move = order["move"]) {
    route.points.push_back({route.points.back().x + move.Pair().x, route.points.back().y + move.Pair().y});
  }
  route.height = order["height"].Number(order["arc"] ? std::max(60.0, route.Length() / 4) : 0);
  return route;
}

// Unless it has been told what to do with its feet, a puppet walks, runs or jumps; and it stops when it arrives.
void MoveFeet(Staging& staging, Actor& actor, const Data& order, const Route& route, Timing& timing) {
  Action action = actor.action.At(timing.from);
  std::erase_if(action.layers, [](const Action::Layer& layer) { return layer.untilArrival; });
  // Measured against the actor's own size: at half scale, 6 units a frame count as 12, which is a
  // run.
  const double pace =
      route.Length() / std::max(1, timing.to - timing.from) / std::max(0.05, std::abs(actor.scale.At(timing.from).y));
  if (std::ranges::none_of(action.layers, [](const Action::Layer& layer) { return layer.pose->MovesFeet(); })) {
    const char* gait = route.height != 0 ? "jump" : pace >= RunningFromPace ? "run" : "walk";
    action.layers.insert(action.layers.begin(), {staging.workshop.PoseOf(order.Made(gait)), timing.from, 1, true});
  }
  for (auto& layer : action.layers) {
    if (layer.pose->stride == 0 && !layer.untilArrival) continue;
    layer.untilArrival = true;
    if (layer.pose->stride > 0) layer.speed = order["speed"].Number(std::clamp(pace / layer.pose->stride, 0.6, 2.0));
    if (!order["ease"] && route.height == 0) timing.ease = Walking;
    for (int frame = timing.from; frame < timing.to; ++frame) {
      const double step = route.At(timing.Progress(frame + 1)).x - route.At(timing.Progress(frame)).x;
      if (std::abs(step) > 0.2 && !order["face"]) actor.facing.Set(frame, step < 0 ? -1 : 1);
    }
  }
  actor.action.Set(timing.from, action);
  // On arrival the action goes on without the layers that were only for the travel; layers that
  // don't move along stay.
  const size_t ended = std::erase_if(action.layers, [](const Action::Layer& layer) { return layer.untilArrival; });
  if (ended > 0) actor.action.Set(timing.to, action);
}

}  // namespace

Timing DirectTravel(Staging& staging, Actor& actor, const Data& order, int frame) {
  if (!order["to"] && !order["move"] && !order["arc"] && !order["path"])
    return Timing::Of(order, frame, staging.Frames());

  const bool puppet = actor.LookAt(frame).puppet != nullptr;
  // Stops are located for the frame of arrival, which depends on the length, so this first plan
  // takes the start for both. A walk of 90 units gets 16 frames.
  const Route planned = RouteOf(staging, actor, order, frame, frame);
  const int length = puppet && planned.height == 0 ? int(planned.Length() / WalkingPace) + 1 : PropTravelFrames;
  Timing timing = Timing::Of(order, frame, staging.Frames(), length);
  const Route route = RouteOf(staging, actor, order, frame, timing.to);
  if (route.height != 0 && !order["ease"]) timing.ease = [](double t) { return t; };
  if (puppet && timing.to > frame && (route.Length() > 2 || route.height != 0))
    MoveFeet(staging, actor, order, route, timing);
  actor.position.Follow(timing, [&](double t) { return route.At(t); });
  if (route.height != 0 && actor.shadow.At(frame)) {
    actor.shadow.Set(frame, false);
    actor.shadow.Set(timing.to, true);
  }
  return timing;
}

}  // namespace pembrin::pack
