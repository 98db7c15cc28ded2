#pragma once

#include <deque>

#include "pack/stage/Actor.h"
#include "pack/stage/Workshop.h"

namespace pembrin::pack {

inline constexpr Rect Screen{0, 0, 1280, 720};

/// One clip while its beats are worked out: the actors, the camera, and where everything is on any frame.
class Staging {
 public:
  struct Speech {
    Actor* speaker;
    int frame;
    std::string kind;  ///< "say", "mutter" or "think"
    Data what;
  };

  /// A step of the clip's script, for the game to run when its frame is entered.
  struct Step {
    int frame;
    format::Op op;
    std::vector<std::string> args;
    Data blame;
  };

  struct Camera {
    Track<Point> centre{Centre(Screen)};
    Track<double> zoom{1};
    Track<double> turn;
    Track<double> shake;
  };

  Staging(Workshop& workshop, format::ClipT& clip, Data episode)
      : workshop(workshop), clip(clip), episode(std::move(episode)) {}

  int Frames() const { return clip.frames; }

  /// A new actor, which stays to the end of the clip or, in a set, to the next cut.
  Actor& Enter(const Data& key, int frame, bool onScreen);
  /// The same for one of the stage kit's own, which nobody can name or touch.
  Actor& EnterExtra(const Data& description, int frame, int last, bool onScreen, double z);
  /// The actor of that key that is on at that frame, or null.
  Actor* Find(const std::string& key, int frame);
  Actor& Get(const Data& blame, const std::string& key, int frame);
  /// The last frame of the shot that a frame belongs to.
  int EndOfShot(int frame) const;

  /// Where an actor stands in the set, on the screen or on its carrier.
  Stance StanceOf(const Actor& actor, int frame);
  /// From the coordinates in which an actor stands to those of the set, or of the screen if it is before the camera.
  Matrix CarrierMatrix(const Actor& actor, int frame);
  /// From an actor's own coordinates, or one of its joints', likewise.
  Matrix MatrixOf(const Actor& actor, int frame, Puppet::Joint joint = Puppet::Joint::Root);
  /// Where a point is on that frame. Actors are looked for as they are named on `namedAt`.
  Point Locate(const Data& point, int frame, int namedAt);
  Actor::Mount MountNamed(const Data& name, int frame);

  /// From the set to the screen.
  Stance CameraStance(int frame);
  /// The nearest to `centre` that the camera can look at without seeing beyond the set.
  Point WithinSet(Point centre, double zoom, int frame);
  Matrix ToScreen(const Actor& actor, int frame) { return actor.onScreen ? Matrix{} : CameraStance(frame).ToMatrix(); }

  void Script(int frame, format::Op op, std::vector<std::string> args, const Data& blame) {
    steps.push_back({frame, op, std::move(args), blame});
  }
  /// Whether the clip has a label of that name.
  bool HasLabel(const std::string& name) const {
    return std::ranges::any_of(clip.labels, [&](const auto& label) { return label->name == name; });
  }

  Workshop& workshop;
  format::ClipT& clip;
  const Data episode;
  std::set<int> cuts;  ///< the frames on which a set comes on; none in a clip without a camera
  std::deque<Actor> actors;
  Camera camera;
  std::vector<Speech> speeches;
  std::vector<Step> steps;
  std::vector<Data> entries;      ///< the scene keys and choice labels that its script may start
  std::vector<Data> mentions;     ///< the arguments of its scene code, which may name scenes that the code starts
  std::vector<Data> raised;       ///< the failwords that its script raises
  std::vector<Reading> readings;  ///< its balloons and notices, as long as each is up

 private:
  Rect SetExtent(int frame);
  Stance SpanningStance(const Actor& actor, int frame);

  std::multimap<std::string, Actor*> byKey_;
  int nesting_ = 0;
};

}  // namespace pembrin::pack
