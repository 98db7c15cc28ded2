/*
 * Reads pose definitions into keys and works out an actor's posture on any frame. Each key holds a
 * whole posture, and a pose overwrites just the channels it names, so poses can be laid over one
 * another in order. PostureAt stacks the resting layer and an action's layers this way, then eases
 * over from the action before.
 */
#include "pack/stage/Pose.h"

#include "format/Easing.h"

namespace pembrin::pack {
namespace {

// An action that starts on frame 10 is mixed with the one before it on frames 10 to 14, by 1/6 to
// 5/6 before easing, and stands alone from frame 15.
constexpr int BlendFrames = 6;
// Breathing is too slow for its steps to show, and somebody who only breathes is then not repainted on every frame.
constexpr int FramesToABreath = 4;

struct ChannelName {
  int channel;
  int count;
};

ChannelName ChannelNamed(const Data& key) {
  static const std::map<std::string, ChannelName> names{
      {"shift", {Posture::ShiftX, 2}},  {"turn", {Posture::Turn, 1}},      {"stretch", {Posture::StretchX, 2}},
      {"alpha", {Posture::Alpha, 1}},   {"hips", {Posture::HipsX, 2}},     {"roll", {Posture::Roll, 1}},
      {"lean", {Posture::Lean, 1}},     {"head", {Posture::Nod, 1}},       {"grip", {Posture::Grip, 1}},
      {"hand", {Posture::HandX, 2}},    {"hand2", {Posture::FarHandX, 2}}, {"foot", {Posture::FootX, 2}},
      {"foot2", {Posture::FarFootX, 2}}};
  const auto found = names.find(key.Text());
  if (found == names.end()) key.Fail("a pose has no '" + key.Text() + "'");
  return found->second;
}

double CatmullRom(double before, double from, double to, double after, double t) {
  const double leaving = (to - before) / 2, arriving = (after - from) / 2, change = to - from;
  return from + t * (leaving + t * (3 * change - 2 * leaving - arriving + t * (leaving + arriving - 2 * change)));
}

}  // namespace

Pose::Pose(const Data& definition)
    : stride(definition["stride"].Number(0)),
      period_(definition["period"].Number(24)),
      once_(definition["once"].Truth()),
      linear_(definition["linear"].Truth()),
      grounded_(!definition["airborne"].Truth()) {
  // What is left without the settings is merged with each key. A new setting has to join this
  // list, or ChannelNamed would reject it as an unknown channel.
  Data common = definition;
  for (const char* setting : {"stride", "period", "once", "linear", "airborne", "keys"})
    common = common.Without(setting);
  // A channel that a key leaves out keeps the value of the key before.
  Posture posture;
  // Without `keys`, one empty key stands in, so a still pose can be written as channels alone.
  for (const Data& key : definition["keys"] ? definition["keys"].Items() : std::vector{Data()}) {
    const Data channels = common.Merged(key);
    for (const auto& [name, value] : channels.Entries()) {
      const auto [channel, count] = ChannelNamed(name);
      const Point pair = value.Pair();
      for (int i = 0; i < count; ++i) {
        posture.values[channel + i] = i == 0 ? pair.x : pair.y;
        used_.set(channel + i);
      }
    }
    keys_.push_back(posture);
  }
  if (keys_.empty() || period_ <= 0) definition.Fail("a pose needs keys and a period above 0");
}

void Pose::ApplyTo(Posture& posture, double time) const {
  const int count = int(keys_.size());
  // A cycle returns to its first key; a linear one jumps back to it, and one played once rests on its last.
  const bool closed = !once_ && !linear_;
  // Four keys over a period of 24 give phase 0.25 at time 30. A cycle has four spans, so it is at
  // place 1; a linear pose has three and is at 0.75.
  const double phase = once_ ? std::min(time / period_, 1.0) : time / period_ - std::floor(time / period_);
  const double place = phase * (closed ? count : count - 1), t = place - std::floor(place);
  const auto key = [&](int step) -> const Posture& {
    return keys_[closed ? (int(place) + step + count) % count : std::clamp(int(place) + step, 0, count - 1)];
  };
  for (int c = 0; c < Posture::ChannelCount; ++c) {
    if (!used_[c]) continue;
    const double from = key(0)[c], to = key(1)[c];
    // A spline carries a cycle of three or more keys through each without a stop; the easing used
    // otherwise slows down at both keys.
    posture.values[c] = linear_               ? Mix(from, to, t)
                        : closed && count > 2 ? CatmullRom(key(-1)[c], from, to, key(2)[c], t)
                                              : Mix(from, to, format::Eased(format::Ease::InOut, t));
  }
  // One airborne pose lifts the whole posture, and no later layer grounds it again.
  posture.grounded = posture.grounded && grounded_;
}

Posture PostureAt(const Steps<Action>& actions, const Action::Layer* rest, int entrance, int frame) {
  // Poses and weights go by `frame`, and only the choice of action by `moment`, so an outgoing
  // action keeps moving while it fades. It may itself still be blending in, hence the recursion.
  const auto during = [&](const auto& self, int moment) -> Posture {
    const auto& [since, action] = actions.Step(moment);
    Posture posture;
    if (rest) rest->pose->ApplyTo(posture, frame - rest->since - (frame - rest->since) % FramesToABreath);
    for (const auto& layer : action.layers) layer.pose->ApplyTo(posture, (frame - layer.since) * layer.speed);
    if (since <= entrance || frame - since + 1 >= BlendFrames) return posture;

    Posture before = self(self, since - 1);
    // A turn of 350 becomes -10, so easing to 0 covers 10 degrees and not 350.
    before.values[Posture::Turn] = std::remainder(before[Posture::Turn], 360);
    const double t = format::Eased(format::Ease::InOut, double(frame - since + 1) / BlendFrames);
    for (int c = 0; c < Posture::ChannelCount; ++c) posture.values[c] = Mix(before[c], posture[c], t);
    return posture;
  };
  return during(during, frame);
}

}  // namespace pembrin::pack
