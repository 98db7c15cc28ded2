/*
 * Works out where each actor of a clip stands on a frame, as matrices from its own coordinates to
 * the set or the screen. MatrixOf multiplies an actor's stance by its carrier's matrix, which
 * calls MatrixOf again for the carrier, and an actor that spans two points comes back to it
 * through Locate. `nesting_` is shared by all these calls and stops a circle. Enter reads `cuts`
 * at once to fix an actor's last frame, so the cuts must be in place before actors enter.
 * CameraStance then leads from the set to the screen.
 */
#include "pack/stage/Staging.h"

#include <fmt/core.h>

namespace pembrin::pack {
namespace {

// A spanning actor is taken to be this long from its origin along x, so ends 500 apart stretch it
// by 5.
constexpr double SpanLength = 100;
constexpr double PuppetMiddle = -120;
constexpr int DeepestNesting = 32;

// "pembrin.hand" is {"pembrin", "hand"}.
std::pair<std::string, std::string> SplitJoint(const std::string& name) {
  const size_t dot = name.rfind('.');
  // Without a dot, `substr(0, npos)` is the whole name and the joint is empty. The last dot
  // counts, so a key may hold dots itself.
  return {name.substr(0, dot), dot == std::string::npos ? "" : name.substr(dot + 1)};
}

}  // namespace

Actor& Staging::Enter(const Data& key, int frame, bool onScreen) {
  // A deque keeps its elements in place as it grows at the end, which `byKey_` and the mounts
  // need, as they hold pointers to actors.
  Actor& actor = actors.emplace_back();
  actor.key = key;
  actor.serial = int(actors.size());
  actor.first = frame;
  actor.onScreen = onScreen || cuts.empty();
  // In a set the actor goes with its shot, while one before the camera outlasts the cuts.
  actor.last = actor.onScreen ? Frames() : EndOfShot(frame);
  if (!key.Text().empty()) byKey_.emplace(key.Text(), &actor);
  return actor;
}

Actor& Staging::EnterExtra(const Data& description, int frame, int last, bool onScreen, double z) {
  Actor& actor = Enter(description.Made(""), frame, onScreen);
  // `last` can shorten the stay but not carry it past the end of the shot.
  actor.last = std::min(actor.last, last);
  actor.touch = false;
  actor.look.Set(frame, workshop.LookOf(description));
  actor.z.Set(frame, z);
  return actor;
}

Actor* Staging::Find(const std::string& key, int frame) {
  // Equal keys lie in the order in which they were added, so walking backwards finds the latest
  // entrant that is on.
  for (auto [first, each] = byKey_.equal_range(key); each != first;) {
    if ((--each)->second->IsOn(frame)) return each->second;
  }
  return nullptr;
}

Actor& Staging::Get(const Data& blame, const std::string& key, int frame) {
  if (Actor* actor = Find(key, frame)) return *actor;
  blame.Fail(fmt::format("no actor '{}' is on at frame {}", key, frame));
}

int Staging::EndOfShot(int frame) const {
  // A cut belongs to the shot it opens: with cuts at 1 and 50 in 120 frames, frame 49 gives 49 and
  // frame 50 gives 120.
  const auto next = cuts.upper_bound(frame);
  return next == cuts.end() ? Frames() : *next - 1;
}

Stance Staging::StanceOf(const Actor& actor, int frame) {
  const Posture posture = actor.PostureOn(frame);
  const Look& look = actor.LookAt(frame);
  const bool spanning = actor.spans.At(frame).Truth();
  const double facing = actor.facing.At(frame);
  const Point size = actor.scale.At(frame);
  Stance stance =
      spanning ? SpanningStance(actor, frame) : Stance{actor.position.At(frame), size, actor.turn.At(frame)};
  // Shift, stretch and turn are each multiplied by `facing`, so that a posture is mirrored along
  // with the actor.
  stance.position.x += posture[Posture::ShiftX] * size.x * facing;
  stance.position.y += posture[Posture::ShiftY] * size.y;
  stance.scale = {stance.scale.x * (spanning ? 1 : posture[Posture::StretchX] * facing),
                  stance.scale.y * posture[Posture::StretchY]};
  stance.turn += posture[Posture::Turn] * facing;
  stance.alpha = actor.alpha.At(frame) * posture[Posture::Alpha];
  // Turns about the pivot rather than the origin, by moving the actor back by as much as the turn
  // moved the pivot. At scale 1, a pivot at (0, -120) turned by 180 degrees lands on (0, 120), so
  // y changes by -240 and the pivot is at -120 again.
  if (stance.turn != 0 && !spanning) {
    const Point pivot = actor.pivot.value_or(Point{0, look.puppet ? PuppetMiddle * look.scale : 0});
    const Point turned = Matrix::Of({}, stance.scale, stance.turn).Apply(pivot);
    stance.position.x += pivot.x * stance.scale.x - turned.x;
    stance.position.y += pivot.y * stance.scale.y - turned.y;
  }
  return stance;
}

Stance Staging::SpanningStance(const Actor& actor, int frame) {
  // The ends are looked up as they were named when the span was set, so a later actor of the same
  // key doesn't take over, but they are placed as on `frame`.
  const auto& [since, ends] = actor.spans.Step(frame);
  // Locate answers in the set's coordinates, while a stance is counted in the carrier's. A carrier
  // whose matrix has no inverse is treated as none.
  const Matrix inward = CarrierMatrix(actor, frame).Inverse().value_or(Matrix{});
  const Point from = inward.Apply(Locate(ends.At(0), frame, since)),
              to = inward.Apply(Locate(ends.At(1), frame, since));
  const Point size = actor.scale.At(frame);
  return {from,
          {Distance(from, to) / SpanLength * size.x, size.y},
          std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi};
}

Matrix Staging::CarrierMatrix(const Actor& actor, int frame) {
  const Actor::Mount& mount = actor.mount.At(frame);
  return mount.carrier ? MatrixOf(*mount.carrier, frame, mount.joint) : Matrix{};
}

Matrix Staging::MatrixOf(const Actor& actor, int frame, Puppet::Joint joint) {
  if (++nesting_ > DeepestNesting) actor.key.Fail("actors depend on one another in a circle");
  // The count covers both ways back into this method, through the carrier and through the ends of
  // a span.
  Matrix matrix = CarrierMatrix(actor, frame) * StanceOf(actor, frame).ToMatrix();
  --nesting_;
  // The sink is applied inside the stance, so it is scaled and turned with the actor and passed on
  // to whatever it carries. StanceOf alone leaves it out.
  matrix = matrix * Stance{{0, actor.sink.At(frame)}}.ToMatrix();
  const Look& look = actor.LookAt(frame);
  if (joint == Puppet::Joint::Root || !look.puppet) return matrix;
  return matrix * Matrix::Of(look.offset, {look.scale, look.scale}, 0) *
         look.puppet->JointMatrix(joint, actor.PostureOn(frame));
}

Actor::Mount Staging::MountNamed(const Data& name, int frame) {
  using Joint = Puppet::Joint;
  // "top" mounts at the root like no joint at all; Locate is what moves the point up.
  static const std::map<std::string, Joint> joints{{"", Joint::Root},     {"top", Joint::Root},
                                                   {"body", Joint::Body}, {"head", Joint::Head},
                                                   {"hand", Joint::Hand}, {"hand2", Joint::FarHand}};
  const auto [key, jointName] = SplitJoint(name.Text());
  Actor& actor = Get(name, key, frame);
  const auto joint = joints.find(jointName);
  if (joint == joints.end() || (joint->second != Joint::Root && !actor.LookAt(frame).puppet)) {
    name.Fail(fmt::format("'{}' has no '{}'", key, jointName));
  }
  return {&actor, joint->second};
}

Point Staging::Locate(const Data& point, int frame, int namedAt) {
  const Data name = point.At(0);
  if (name.IsNumber()) return point.Pair();
  const auto [actor, joint] = MountNamed(name, namedAt);
  const Look& look = actor->LookAt(frame);
  Point found = MatrixOf(*actor, frame, joint).Apply(Point{});
  if (SplitJoint(name.Text()).second == "top") {
    found = look.puppet ? MatrixOf(*actor, frame, Puppet::Joint::Head).Apply(Point{0, -70})
                        : MatrixOf(*actor, frame).Apply(Point{Centre(look.bounds).x, look.bounds.y});
  }
  // The offsets are added last, so they are neither scaled nor turned with the actor.
  return {found.x + point.At(1).Number(0), found.y + point.At(2).Number(0)};
}

Rect Staging::SetExtent(int frame) {
  const Actor* set = Find("set", frame);
  return set ? MatrixOf(*set, frame).Apply(set->LookAt(frame).extent) : Screen;
}

Point Staging::WithinSet(Point centre, double zoom, int frame) {
  const Rect extent = SetExtent(frame);
  const auto held = [](double value, double low, double high, double half) {
    // With a set from 0 to 2000, zoom 1 holds x between 640 and 1360. At zoom 0.5 the view is 2560
    // wide, more than the set, so the set's middle is taken; `clamp` would get its limits the
    // wrong way round.
    return high - low <= 2 * half ? (low + high) / 2 : std::clamp(value, low + half, high - half);
  };
  return {held(centre.x, extent.x, extent.Right(), Screen.width / 2 / zoom),
          held(centre.y, extent.y, extent.Bottom(), Screen.height / 2 / zoom)};
}

Stance Staging::CameraStance(int frame) {
  const Rect extent = SetExtent(frame);
  const double shake = camera.shake.At(frame), turn = camera.turn.At(frame);
  // The lowest zoom that fills the screen both ways: a set of 2560 x 1080 gives 0.67. It is capped
  // at 1, so a small set isn't enlarged to fit.
  const double widest = std::min(1.0, std::max(Screen.width / extent.width, Screen.height / extent.height));
  // A shaking camera comes a little closer, which gives it room to shake in.
  const double zoom = std::max(camera.zoom.At(frame), widest) * (1 + 2 * shake / Screen.height);
  Point centre = WithinSet(camera.centre.At(frame), zoom, frame);
  centre.x += shake / zoom * std::sin(frame * 2.4);
  centre.y += shake / zoom * std::cos(frame * 2.9);
  // The centre is held again because the shake may have pushed it out. Subtracting where it lands
  // after zoom and turn puts it in the middle of the screen.
  const Point seen = Matrix::Of({}, {zoom, zoom}, turn).Apply(WithinSet(centre, zoom, frame));
  return {{Screen.width / 2 - seen.x, Screen.height / 2 - seen.y}, {zoom, zoom}, turn};
}

}  // namespace pembrin::pack
