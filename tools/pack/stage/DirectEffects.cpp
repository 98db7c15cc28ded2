/*
 * Turns sprays of particles and single drawn effects into extra actors. DirectSpray gives each
 * order a Scatter of its own and calls Launch for its particles; Launch works out a particle's
 * whole flight at once and writes it frame by frame. DirectEffect enters one actor for a named
 * effect and, where `for` is given, sets its place anew on each frame.
 */
#include <random>

#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

// The same scatter on every build: the generator's numbers are fixed by the standard, a distribution's are not.
class Scatter {
 public:
  explicit Scatter(unsigned seed) : generator_(seed) {}
  // The upper end is never reached, as the largest share is 0.9999. Launch relies on this when it
  // picks an item: an index equal to the size would lie past the end.
  double Between(Point range) { return Mix(range.x, range.y, double(generator_() % 10'000) / 10'000); }
  double About(double width) { return Between({-width / 2, width / 2}); }

 private:
  std::mt19937 generator_;
};

void Launch(Staging& staging, const Data& order, int frame, int born, double share, Scatter& scatter) {
  // A life of 24 comes out as 18 to 23 frames. The minimum of 2 also keeps `age / life` from
  // dividing by 0. All draws come from one sequence, so a draw added here changes those after it.
  const int life = std::max(2, int(order["life"].Number(24) * scatter.Between({0.75, 1})));
  const auto kinds = order.Required("is").Items();
  const auto colors = order["color"].Items();
  const auto pick = [&](const std::vector<Data>& from) {
    return from[size_t(scatter.Between({0, double(from.size())}))];
  };
  const Data description = order.MadeMap({{"is", pick(kinds)}, {"color", colors.empty() ? Data() : pick(colors)}});
  Actor& particle =
      staging.EnterExtra(description, born, born + life, order["screen"].Truth(), order["z"].Number(Depths::Effects));

  const Point spread = order["spread"].Pair({}), angles = order["angle"].Pair({0, 360});
  Point at = order["at"] ? staging.Locate(order["at"], born, frame) : Point{};
  at = {at.x + scatter.About(spread.x), at.y + scatter.About(spread.y)};
  // A burst fans out evenly; a pouring stream cannot, or it would sweep from side to side.
  const double angle = order["over"] ? scatter.Between(angles) : Mix(angles.x, angles.y, share);
  Point speed = Matrix::Of({}, {1, 1}, angle).Apply(Point{scatter.Between(order["speed"].Pair({4, 10})), 0});
  const double size = scatter.Between(order["scale"].Pair({0.8, 1.2})),
               spin = scatter.About(2 * order["spin"].Number(0));
  const double gravity = order["gravity"].Number(0), keep = 1 - order["drag"].Number(0),
               floor = order["floor"].Number(1e9);
  const double grow = order["grow"].Number(1);
  const bool fades = order["fade"].Truth(true);
  double turn = order["aim"].Truth() ? angle : 0;
  for (int age = 0; age <= life; ++age) {
    const double t = double(age) / life, scale = size * Mix(1, grow, t * (2 - t));
    // Paper does not fade, it shrinks away; and that is cheaper to paint.
    const double left = fades ? std::min(1.0, (1 - t) * 3) : 1;
    particle.position.Set(born + age, at);
    particle.scale.Set(born + age, {scale * left, scale * left});
    particle.turn.Set(born + age, turn);
    // A particle that has come down on the floor lies still and stops spinning. Testing the speed
    // as well lets one that starts on the floor rise from it.
    if (at.y >= floor && speed.y > 0) continue;
    speed = {speed.x * keep, speed.y * keep + gravity};
    at = {at.x + speed.x, std::min(at.y + speed.y, floor)};
    turn += spin;
  }
}

}  // namespace

void DirectSpray(Staging& staging, const Data& orders, int frame) {
  for (const Data& order : orders.Items()) {
    order.Allow("is at count angle speed gravity life over spread drag scale grow spin aim fade floor color z screen");
    const int count = int(order["count"].Number(10));
    // The number of actors so far is part of the seed, so one more actor entered earlier changes
    // the scatter too.
    Scatter scatter(unsigned(frame * 31 + count + staging.actors.size()));
    for (int index = 0; index < count; ++index) {
      // With `over` at 30 and a count of 10, the fourth particle is born 9 frames in. One due
      // after the end of the shot is left out.
      const int born = frame + int(order["over"].Number(0) * index / count);
      if (born <= staging.EndOfShot(frame))
        Launch(staging, order, frame, born, (index + scatter.Between({0.2, 0.8})) / count, scatter);
    }
  }
}

void DirectEffect(Staging& staging, const Data& orders, int frame) {
  for (const Data& order : orders.Items()) {
    if (order.Entries().empty()) order.Fail("write an effect as {dust: [x, y]}");
    const auto& [name, where] = order.Entries().front();
    order.Without(name.Text()).Allow("scale turn color z for screen");
    const Data with = order["color"] ? order.MadeMap({{"color", order["color"]}}) : Data();
    const Data description = name.MadeMap({{"is", name.Made("fx-" + name.Text())}, {"with", with}});
    const int length = int(order["for"].Number(staging.workshop.LookOf(description)->frames));
    Actor& effect = staging.EnterExtra(description, frame, frame + length - 1, order["screen"].Truth(),
                                       order["z"].Number(Depths::Effects));
    effect.scale.Set(frame, order["scale"].Pair({1, 1}));
    effect.turn.Set(frame, order["turn"].Number(0));
    // One that lasts stays with its actor.
    for (int at = frame; at <= (order["for"] ? effect.last : frame); ++at)
      effect.position.Set(at, staging.Locate(where, at, frame));
  }
}

}  // namespace pembrin::pack
