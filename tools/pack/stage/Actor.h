#pragma once

#include "pack/output/Recorder.h"
#include "pack/stage/Look.h"
#include "pack/stage/Pose.h"
#include "pack/stage/Puppet.h"

namespace pembrin::pack {

/// Depths at which the stage kit puts its own things. Actors stand at 0 unless told otherwise.
struct Depths {
  static constexpr double Set = -1000, SetFront = 100, Effects = 200;              // in the set
  static constexpr double Balloons = -30, Fade = -20, Notices = -10, Choice = 10;  // before the camera
};

/// Somebody or something in a clip, from its entrance to its exit, with all that happens to it.
struct Actor {
  struct Mount {
    Actor* carrier = nullptr;
    Puppet::Joint joint = Puppet::Joint::Root;
  };

  Data key;
  int serial = 0;  ///< in the order of entrance
  int first = 1;
  int last = 1;
  bool onScreen = false;  ///< before the camera, not in the set
  std::optional<std::string> name;
  std::optional<bool> touch;
  std::optional<Point> pivot;
  std::optional<Stencil> mask;

  Data description;  ///< of its latest look
  Steps<std::shared_ptr<const Look>> look;
  Track<Point> position;
  Track<Point> scale{{1, 1}};
  Track<double> turn;
  Track<double> alpha{1};
  Track<double> sink;
  Track<Point> scroll;
  Steps<double> facing{1};
  Steps<double> z;
  Steps<Action> action;
  Steps<Data> mood;
  Steps<bool> talking;
  Steps<bool> shadow{true};
  Steps<Data> bio;
  Steps<Data> spans;
  Steps<Mount> mount;
  std::optional<Action::Layer> rest;  ///< a puppet's pose when it does nothing
  std::vector<Actor*> riders;         ///< all that ever ride on it

  bool IsOn(int frame) const { return frame >= first && frame <= last; }
  const Look& LookAt(int frame) const { return *look.At(std::max(frame, first)); }
  Posture PostureOn(int frame) const { return PostureAt(action, rest ? &*rest : nullptr, first, frame); }
};

}  // namespace pembrin::pack
