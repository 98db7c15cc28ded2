#pragma once

#include "pack/art/Wardrobe.h"
#include "pack/output/Recorder.h"
#include "pack/stage/Pose.h"

namespace pembrin::pack {

class Workshop;

/// The one rig, dressed as one person. Its origin is between the feet, and it faces right.
class Puppet {
 public:
  static constexpr Rect Outline{-56, -272, 122, 272};

  /// What other actors can ride on, or be aimed at.
  enum class Joint { Root, Body, Head, Hand, FarHand };

  struct Acting {
    Posture posture;
    Data mood;
    int talking = -1;  ///< frames since it began to talk, or negative
    bool shadow = true;
    int blinkPattern = 0;
    bool mirrored = false;  ///< it is seen turned round, so that its lettered parts must be turned back
  };

  /// Is called at each joint, with the group into which riders go. They stand behind if their depth is below 0.
  using RiderHook = std::function<void(Joint, Recorder&)>;

  Puppet(Workshop& workshop, std::string id, Data row, Tint tint);

  /// From a joint's coordinates to the puppet's. The head's origin is the middle of the skull.
  Matrix JointMatrix(Joint joint, const Posture& posture) const;
  void Perform(Recorder& into, int frame, const Acting& acting, const RiderHook& riders);
  /// Whether any of its parts carries lettering.
  bool Lettered() const;
  /// The clip that collects this person's bio when it is tapped, in the coordinates of the body.
  const Symbol& Unlocker();

  const std::string id;
  const Wardrobe wardrobe;

 private:
  struct Side {
    Symbol arm, hand, leg;
  };

  Stance JointStance(Joint joint, const Posture& posture) const;
  void PerformLeg(Recorder& into, int frame, const Posture& posture, bool far) const;
  void PerformArm(Recorder& into, int frame, const Acting& acting, bool far, const RiderHook& riders) const;
  void PerformHead(Recorder& head, int frame, const Acting& acting);
  const Symbol& Face(const std::string& piece);
  const Symbol& Blink(int pattern);

  Workshop& workshop_;
  double shoulder_;
  std::array<Side, 2> sides_;  ///< near, far
  Symbol shoe_, torso_, skull_, trimmings_, shadow_;
  bool letteredTorso_, letteredSkull_, letteredTrimmings_, letteredHands_;
  std::map<std::string, Symbol> faces_;
  std::map<int, Symbol> blinks_;
  std::optional<Symbol> unlocker_;
};

}  // namespace pembrin::pack
