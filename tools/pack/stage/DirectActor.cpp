/*
 * Carries out what a beat orders an actor to do, by writing to the actor's tracks and steps at the
 * frames concerned. DirectActor takes one order or a list of them, and Obey returns the frame on
 * which an order is done, where the next begins. Obey finds the actor or lets it enter, then
 * dresses, mounts, poses, moves and settles it, in an order on which the parts depend. Copies for
 * table rows, held props and sets come back through DirectActor as actors of their own. References
 * and pointers to actors are kept throughout, so an actor must not move in memory when another
 * enters.
 */
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr std::array LookKinds{"is", "portrait", "text", "box", "hit"};
constexpr std::array LookDetails{"with", "color", "tint",  "dress", "round", "opacity", "shadow",
                                 "size", "bold",  "align", "top",   "fit",   "tap"};
// `each` is not among these: DirectEach takes it off first, and inside a list of steps it is an
// unknown key.
constexpr std::string_view OrderKeys =
    "is portrait text box hit with color tint dress round opacity shadow size bold align top fit tap at to move arc "
    "height path scale turn alpha sink pivot by for ease from face z do speed mood on holds holds2 wears spans scroll "
    "say mutter think until gone screen mask name touch bio if unless";

template <size_t Count>
Data Picked(const Data& order, const std::array<const char*, Count>& keys) {
  // MadeMap drops what the order lacks, so picking nothing gives an empty map, whose Truth is
  // false.
  std::vector<std::pair<std::string, Data>> picked;
  picked.reserve(Count);
  for (const char* key : keys) picked.emplace_back(key, order[key]);
  return order.MadeMap(picked);
}

// A new `is` starts afresh; any other key changes a detail of the look that the actor has.
void Dress(Staging& staging, Actor& actor, const Data& order, int frame) {
  const Data kind = Picked(order, LookKinds), details = Picked(order, LookDetails);
  // An order that says nothing about looks, such as a mere move, leaves the present look alone.
  if (actor.description && !kind.Truth() && !details.Truth()) return;
  if (order["is"] || order["portrait"]) actor.description = {};
  // Without a kind, the actor's own key serves as its `is`, so `ann: {at: [10, 20]}` shows what is
  // called ann.
  if (!actor.description && !kind.Truth()) actor.description = order.MadeMap({{"is", actor.key}});
  actor.description = actor.description.Merged(kind).Merged(details);
  const auto look = staging.workshop.LookOf(actor.description);
  actor.look.Set(frame, look);
  if (look->puppet && !actor.rest) {
    constexpr int OutOfStep = 17;  // so that a crowd does not breathe as one
    // Serial 2 starts its idle pose at frame -34, as if it had long been running.
    actor.rest = {staging.workshop.PoseOf(order.Made("idle")), -actor.serial * OutOfStep};
  }
}

void Mount(Staging& staging, Actor& actor, const Data& on, int frame) {
  if (on.Truth()) {
    const Actor::Mount mount = staging.MountNamed(on, frame);
    actor.mount.Set(frame, mount);
    // From now on the position is relative to the carrier. An `at` in the same order still counts,
    // because Change runs after Mount.
    actor.position.Set(frame, {});
    actor.facing.Set(frame, 1);
    // On its first frame a rider simply joins its carrier's side; later the two must already
    // agree.
    if (actor.first == frame) actor.onScreen = mount.carrier->onScreen;
    if (actor.onScreen != mount.carrier->onScreen) on.Fail("one of the two is in the set and one before the camera");
    if (actor.first == frame && actor.onScreen) actor.last = staging.Frames();
    // Mounting the same carrier again must not list the rider twice.
    if (!std::ranges::count(mount.carrier->riders, &actor)) mount.carrier->riders.push_back(&actor);
    return;
  }
  // It lets go just as it is.
  const Matrix carrier = staging.CarrierMatrix(actor, frame);
  // The carrier's matrix is split into mirror, size and tilt, which then go into the actor's own
  // values. With a = -2, d = 2 and b = c = 0, the determinant is -4: mirror is -1, size 2 and tilt
  // 0, so facing and turn change sign.
  const double mirror = carrier.a * carrier.d - carrier.b * carrier.c < 0 ? -1 : 1;
  // Both are taken from c and d, which a flip that negates a and b leaves alone.
  const double size = std::hypot(carrier.c, carrier.d),
               tilt = std::atan2(-carrier.c, carrier.d) * 180 / std::numbers::pi;
  actor.position.Set(frame, carrier.Apply(actor.position.At(frame)));
  actor.scale.Set(frame, Mix(Point{}, actor.scale.At(frame), size));
  actor.turn.Set(frame, tilt + mirror * actor.turn.At(frame));
  actor.facing.Set(frame, actor.facing.At(frame) * mirror);
  actor.mount.Set(frame, {});
}

// A held thing is an actor of its own, named after holder and joint, such as "ann's hand", so that
// a later order for the same joint finds it again.
void Hold(Staging& staging, Actor& actor, const Data& prop, const std::string& joint, int frame) {
  const Data key = prop.Made(actor.key.Text() + "'s " + joint);
  Actor* held = staging.Find(key.Text(), frame);
  // A map without a kind, such as {turn: 20}, changes the thing already held; anything else
  // replaces it.
  const bool another = !prop.IsMap() || Picked(prop, LookKinds).Truth();
  if (held && another) held->last = frame - 1;
  // `holds: none` ends here: the old prop is gone and nothing takes its place.
  if (!prop.IsMap() && !prop.Truth()) return;
  const Data order = prop.IsMap() ? prop : prop.MadeMap({{"is", prop}});
  const Data mount = prop.MadeMap({{"on", prop.Made(actor.key.Text() + "." + joint)}});
  DirectActor(staging, key, another ? order.Merged(mount) : order, frame);
}

void Act(Staging& staging, Actor& actor, const Data& order, int frame) {
  // `do` replaces the running poses. `speed` alone works on a copy of them, which keeps their
  // starting frames.
  Action action = order["do"] ? Action{} : actor.action.At(frame);
  for (const Data& name : order["do"].Items()) {
    // These add no layer, which leaves a puppet to its pose at rest.
    if (name.Is("idle") || name.Is("none")) continue;
    const auto pose = staging.workshop.PoseOf(name);
    // Asks for the look on this frame, so Dress must have run before.
    if (pose->MovesJoints() && !actor.LookAt(frame).puppet) name.Fail("only a person can take that pose");
    action.layers.push_back({pose, frame});
  }
  for (auto& layer : action.layers) layer.speed = order["speed"].Number(layer.speed);
  actor.action.Set(frame, action);
}

// Obey calls this twice: with a timing of no length to set the values of `from`, then with the
// real timing to lead them to their goals.
void Change(Staging& staging, Actor& actor, const Data& order, const Timing& timing) {
  if (const Data at = order["at"]) actor.position.Set(timing.from, staging.Locate(at, timing.from, timing.from));
  if (order["scale"]) actor.scale.Tween(timing, order["scale"].Pair());
  if (order["turn"]) actor.turn.Tween(timing, order["turn"].Number());
  if (order["alpha"]) actor.alpha.Tween(timing, order["alpha"].Number());
  if (order["sink"]) actor.sink.Tween(timing, order["sink"].Number());
  // A single number scrolls along the first axis only: `scroll: 5` gives {5, 0}.
  if (const Data speed = order["scroll"]) actor.scroll.Tween(timing, {speed.At(0).Number(), speed.At(1).Number(0)});
}

void Settle(Staging& staging, Actor& actor, const Data& order, int frame) {
  if (const Data face = order["face"]) {
    if (!face.Is("left") && !face.Is("right")) face.Fail("face is left or right");
    actor.facing.Set(frame, face.Is("left") ? -1 : 1);
  }
  if (const Data mood = order["mood"]) {
    // Called just to fail on an unknown mood.
    staging.workshop.content.moods.Get(mood);
    actor.mood.Set(frame, mood);
  }
  if (order["z"]) actor.z.Set(frame, order["z"].Number());
  if (order["shadow"]) actor.shadow.Set(frame, order["shadow"].Truth());
  if (order["bio"]) actor.bio.Set(frame, order["bio"]);
  if (order["spans"]) actor.spans.Set(frame, order["spans"]);
  // Name, touch, pivot and mask are not kept by frame: the latest order counts for the actor's
  // whole stay.
  if (order["name"]) actor.name = order["name"].Text();
  if (order["touch"]) actor.touch = order["touch"].Truth();
  if (order["pivot"]) actor.pivot = order["pivot"].Pair();
  if (const Data mask = order["mask"]) actor.mask = {BoxOf(mask), mask.At(4).Number(0)};
  if (order["until"]) {
    // An actor in the set cannot outlast its shot: `until: 80` in a shot that ends on 60 gives 60.
    actor.last = std::min(FrameIn(order["until"], staging.Frames()),
                          actor.onScreen ? staging.Frames() : staging.EndOfShot(frame));
    if (actor.last < frame) order["until"].Fail("that frame has already passed");
  }
  for (const auto& [key, joint] : {std::pair{"holds", "hand"}, {"holds2", "hand2"}, {"wears", "head"}}) {
    if (order[key]) Hold(staging, actor, order[key], joint, frame);
  }
  for (const char* kind : {"say", "mutter", "think"}) {
    if (order[kind]) staging.speeches.push_back({&actor, frame, kind, order[kind]});
  }
}

// Gives the frame on which the order has been carried out.
int Obey(Staging& staging, const Data& key, const Data& order, int frame) {
  if (order.Is("gone") || order["gone"].Truth()) {
    // `gone` on frame 30 makes 29 the last frame on which it is seen.
    staging.Get(key, key.Text(), frame).last = frame - 1;
    return frame;
  }
  order.Allow(OrderKeys);
  // Tells a key with an empty value from a missing one, which order[...] cannot. An `if` whose
  // value turns out empty thus stops the order, while an order without `if` goes ahead.
  const auto given = [&](std::string_view name) {
    return std::ranges::any_of(order.Entries(), [&](const Data::Entry& entry) { return entry.first.Is(name); });
  };
  if ((given("if") && !order["if"].Truth()) || order["unless"].Truth()) return frame;

  Actor* found = staging.Find(key.Text(), frame);
  Actor& actor = found ? *found : staging.Enter(key, frame, order["screen"].Truth());
  Dress(staging, actor, order, frame);
  if (order["on"]) Mount(staging, actor, order["on"], frame);
  if (order["do"] || order["speed"]) Act(staging, actor, order, frame);
  order["from"].Allow("at scale turn alpha sink scroll");
  // `{from: {alpha: 0}, alpha: 1}` sets alpha to 0 here, and the second Change leads it to 1. The
  // order's own `at` overrides one in `from`.
  Change(staging, actor, order["from"].Merged(order.MadeMap({{"at", order["at"]}})), {frame, frame});
  const Timing timing = DirectTravel(staging, actor, order, frame);
  // `at` has been applied above; from there on DirectTravel sees to the position.
  Change(staging, actor, order.Without("at"), timing);
  Settle(staging, actor, order, frame);
  return timing.to;
}

void DirectEach(Staging& staging, const Data& key, const Data& order, int frame) {
  const Data each = order["each"];
  each.Allow("of where order skip take as columns step centre");
  const auto rows = staging.workshop.content.Rows(each);
  // At least 1, since the index is divided by it; by default the copies stand in one row.
  const int count = int(rows.size()), columns = std::max(1, int(each["columns"].Number(count)));
  const Point step = each["step"].Pair({});
  for (int index = 0; index < count; ++index) {
    // Without taking off `each`, DirectActor would send the copy straight back here.
    const Data copy = order.Without("each").Substituted(rows[index]);
    const int row = index / columns;
    // Centres each row by its own length. Of 5 copies in 3 columns, the first row has middle 1 and
    // stands at -1, 0 and 1 steps; the second has 0.5 and stands at -0.5 and 0.5.
    const double middle = each["centre"].Truth() ? (std::min(columns, count - row * columns) - 1) / 2.0 : 0;
    const Point origin = copy["at"].Pair({});
    const Point at{origin.x + (index % columns - middle) * step.x, origin.y + row * step.y};
    const Data own = key.Substituted(rows[index]);
    // A key without a "$name" would be the same for each row and so mean one actor; the index sets
    // them apart, as coin0 and coin1.
    DirectActor(staging, own.Text() == key.Text() ? key.Made(key.Text() + std::to_string(index)) : own,
                each["step"] ? copy.Merged(copy.MadeMap({{"at", copy.Made(at)}})) : copy, frame);
  }
}

}  // namespace

void DirectActor(Staging& staging, const Data& key, const Data& orders, int frame) {
  if (orders.IsMap() && orders["each"]) return DirectEach(staging, key, orders, frame);
  if (!orders) key.Fail("'" + key.Text() + "' has no orders (does a text with a comma lack quotes?)");
  // Only a step of the script is written `key: value`; an actor takes a map of orders, or `gone`.
  if (orders.IsScalar() && !orders.Is("gone")) key.Fail("unknown key of a beat '" + key.Text() + "'");
  for (const Data& order : orders.Items()) {
    // Checked before each step, because the steps before it may have used up the clip.
    if (frame > staging.Frames()) order.Fail("this step would begin after the clip has ended");
    frame = Obey(staging, key, order, frame);
  }
}

void DirectCut(Staging& staging, const Data& set, int frame) {
  const Data order = set.IsMap() ? set : set.MadeMap({{"is", set}});
  // Merged underneath the order, so a set can give its own `z` or `touch`.
  const Data depth = set.MadeMap({{"z", set.Made(Depths::Set)}, {"touch", set.Made("true")}});
  DirectActor(staging, set.Made("set"), depth.Merged(order), frame);
  const Data is = order["is"];
  // A set `street` with a sheet `street-front` gets a second actor in front of those at depth 0.
  if (!is.IsScalar() || !staging.workshop.content.sheets.Find(is.Text() + "-front", is.place)) return;
  const Data front = is.MadeMap({{"is", is.Made(is.Text() + "-front")}, {"z", is.Made(Depths::SetFront)}});
  // Here the front's `is` and `z` win, and the rest of the set's order holds for both.
  DirectActor(staging, set.Made("front"), order.Merged(front), frame);
}

}  // namespace pembrin::pack
