#pragma once

#include <array>
#include <bitset>

#include "pack/stage/Track.h"

namespace pembrin::pack {

/// The value of every channel on one frame. content/kit/poses.yaml says what they mean.
struct Posture {
  enum Channel {
    // For any actor.
    ShiftX,
    ShiftY,
    Turn,
    StretchX,
    StretchY,
    Alpha,
    // For puppets.
    HipsX,
    HipsY,
    Roll,
    Lean,
    Nod,
    Grip,
    HandX,
    HandY,
    FarHandX,
    FarHandY,
    FootX,
    FootY,
    FarFootX,
    FarFootY,
    ChannelCount
  };

  double operator[](int channel) const { return values[channel]; }
  Point Pair(int channel) const { return {values[channel], values[channel + 1]}; }

  std::array<double, ChannelCount> values{0, 0, 0, 1, 1, 1};
  bool grounded = true;
};

/// A pose, cycle or motion: evenly spaced keys for some of the channels.
class Pose {
 public:
  explicit Pose(const Data& definition);

  /// Overrides the channels that it has keys for, as they are so many frames after its start.
  void ApplyTo(Posture& posture, double time) const;
  bool MovesFeet() const { return used_[Posture::FootX]; }
  bool MovesJoints() const { return (used_ >> Posture::HipsX).any(); }

  double stride;  ///< how far a frame of it carries a puppet; 0 unless it is a way of walking

 private:
  std::vector<Posture> keys_;
  std::bitset<Posture::ChannelCount> used_;
  double period_;
  bool once_;
  bool linear_;
  bool grounded_;
};

/// What an actor does: poses laid over one another.
struct Action {
  struct Layer {
    std::shared_ptr<const Pose> pose;
    int since = 1;
    double speed = 1;
    bool untilArrival = false;
  };
  std::vector<Layer> layers;
};

/// The posture on a frame, eased over from the action before. `rest` is what lies under all actions, or null.
Posture PostureAt(const Steps<Action>& actions, const Action::Layer* rest, int entrance, int frame);

}  // namespace pembrin::pack
