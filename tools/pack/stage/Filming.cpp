/*
 * Films a staged clip by going through its frames from 1 to the last and recording where each
 * visible actor is. Actors on the screen go straight into the film's recorder, the others into a
 * group that carries the camera's stance. Put places an actor and then calls itself for the
 * riders, so a rider inherits its carrier's placement, and whether it is mirrored is passed down
 * with it. Frames have to be shot in order, because scrolling adds up from one to the next.
 */
#include "pack/stage/Filming.h"

namespace pembrin::pack {
namespace {

constexpr double SmallestTarget = 68;
constexpr Recorder::Depth SetDepth{-1e9, 0};
// Within an actor's own group: its look lies beneath its riders of depth 0.
constexpr Recorder::Depth ShadowDepth{0, -3}, LookDepth{0, -2};
// Ends at y = 0, the actor's own ground line; as y grows downwards, whatever sinks past it is cut
// off.
constexpr Rect AboveGround{-4000, -4000, 8000, 4000};

// Whether it shows its drawing the wrong way round.
bool Mirrors(const Stance& stance) { return stance.scale.x * stance.scale.y < 0; }

Stance Scaled(Stance stance, double factor) {
  stance.position = {stance.position.x * factor, stance.position.y * factor};
  stance.scale = {stance.scale.x * factor, stance.scale.y * factor};
  return stance;
}

class Crew {
 public:
  Crew(Staging& staging, double scale) : staging_(staging), scale_(scale) {}

  void ShootFrame(int frame) {
    frame_ = frame;
    Recorder* set = nullptr;
    if (!staging_.cuts.empty()) {
      set = &film.recorder.Put(frame, SetDepth, {}, Scaled(staging_.CameraStance(frame), 1 / scale_));
    }
    for (const Actor& actor : staging_.actors) {
      // Riders are skipped here because their carrier puts them into its own group; otherwise they
      // would be drawn twice.
      if (!actor.IsOn(frame) || actor.mount.At(frame).carrier) continue;
      actor.onScreen ? Put(film.recorder, actor, 1 / scale_, false) : Put(*set, actor, 1, false);
    }
  }

  Film film;

 private:
  // `mirrored` says that its carriers have turned it round. Lettering reads as drawn whichever way it faces: a lettered
  // look that its carriers or its own stance would mirror is turned back about its origin, frame by frame, so that the
  // turn and the turning back fall on the same frame. A person turns back only their lettered parts.
  void Put(Recorder& into, const Actor& actor, double factor, bool mirrored) {
    const Look& look = actor.LookAt(frame_);
    const Recorder::Depth depth{actor.z.At(frame_), actor.serial};
    Stance stance = Scaled(staging_.StanceOf(actor, frame_), factor);
    if (look.lettered && !look.puppet && mirrored != Mirrors(stance)) stance.scale.x *= -1;
    // Worked out again after the turn above, so riders hear of the final state: a lettered look
    // that was turned back passes on false.
    mirrored = mirrored != Mirrors(stance);
    const Stance inner{look.offset, {look.scale, look.scale}};

    // With nothing else to draw in a group, the look's offset and scale are folded into the
    // actor's stance and one placement does. A masked look with a scale keeps its group, since the
    // box below is only shifted, not scaled.
    if (!look.puppet && !look.shadow && actor.riders.empty() && !actor.sink.Changes() && !actor.scroll.Changes() &&
        !(actor.mask && look.scale != 1)) {
      // Has to come before the scale is changed, as the offset is measured in the actor's units,
      // not the look's.
      stance.position = stance.ToMatrix().Apply(look.offset);
      stance.scale = {stance.scale.x * look.scale, stance.scale.y * look.scale};
      Recorder::Thing thing = ThingOf(actor, look);
      thing.mask = actor.mask;
      // The mask now shares the look's origin instead of the actor's: a box at x = 10 with an
      // offset of 4 moves to 6.
      if (thing.mask) thing.mask->box = Matrix{1, 0, 0, 1, -look.offset.x, -look.offset.y}.Apply(thing.mask->box);
      into.Put(frame_, depth, thing, stance);
      return;
    }

    Recorder* group = &into.Put(frame_, depth, {.mask = actor.mask}, stance);
    if (const double sink = actor.sink.At(frame_); sink != 0) {
      // Two groups, so that the mask stays at ground level while what is inside, riders included,
      // moves down through it.
      group = &group->Put(frame_, {}, {.mask = Stencil{AboveGround}}, {}).Put(frame_, {}, {}, {{0, sink}});
    }
    if (look.puppet) {
      PutPuppet(*group, actor, stance, mirrored);
    } else if (actor.scroll.Changes()) {
      PutTiles(*group, actor, look);
    } else {
      const Stance cast{{look.offset.x + look.shadowOffset.x, look.offset.y + look.shadowOffset.y}, inner.scale};
      if (look.shadow) group->Put(frame_, ShadowDepth, {*look.shadow, "", false}, cast);
      group->Put(frame_, LookDepth, ThingOf(actor, look), inner);
    }
    PutRiders(*group, actor, Puppet::Joint::Root, mirrored);
  }

  Recorder::Thing ThingOf(const Actor& actor, const Look& look) {
    const bool touchable = actor.touch.value_or(actor.onScreen || look.control);
    const bool named = look.IsNamed() && (actor.onScreen || look.control) && actor.key.Text() != "set";
    // Once set it stays set: a single touchable control in any frame marks the whole film.
    film.control = film.control || (touchable && look.control);
    return {look.symbol, actor.name.value_or(named ? actor.key.Text() : ""), touchable};
  }

  void PutRiders(Recorder& into, const Actor& carrier, Puppet::Joint joint, bool mirrored) {
    for (const Actor* rider : carrier.riders) {
      // The mount is checked anew in every frame, since a rider may change carrier or joint during
      // the clip. The factor is 1 because the carrier's group is already scaled.
      const Actor::Mount& mount = rider->mount.At(frame_);
      if (rider->IsOn(frame_) && mount.carrier == &carrier && mount.joint == joint) Put(into, *rider, 1, mirrored);
    }
  }

  void PutPuppet(Recorder& group, const Actor& actor, const Stance& stance, bool mirrored) {
    const Look& look = actor.LookAt(frame_);
    const auto& [since, talking] = actor.talking.Step(frame_);
    // A puppet that leans far over, sinks or is carried casts no shadow, even if its shadow is on.
    const bool standing = std::abs(stance.turn) < 15 && actor.sink.At(frame_) == 0 && !actor.mount.At(frame_).carrier;
    const Puppet::Acting acting{actor.PostureOn(frame_),
                                actor.mood.At(frame_),
                                talking ? frame_ - since : -1,
                                standing && actor.shadow.At(frame_),
                                actor.serial,
                                mirrored};
    const Stance inner{look.offset, {look.scale, look.scale}};
    PutUnlocker(group, actor, acting.posture);
    look.puppet->Perform(group.Put(frame_, LookDepth, {}, inner), frame_, acting,
                         [&](Puppet::Joint joint, Recorder& into) { PutRiders(into, actor, joint, mirrored); });
  }

  // It lies beneath the puppet, which takes no pointer input itself, so that what the puppet holds can be tapped.
  void PutUnlocker(Recorder& group, const Actor& actor, const Posture& posture) {
    const Look& look = actor.LookAt(frame_);
    Puppet& puppet = *look.puppet;
    const Data& bio = actor.bio.At(frame_);
    // The underscore belongs to the match, so that code "ab" doesn't take in an id such as
    // "abc_x".
    const bool ofThisEpisode = puppet.id.starts_with(staging_.episode["code"].Text("-") + "_");
    if (!puppet.wardrobe.row["movie"] || !bio.Truth(ofThisEpisode) || actor.alpha.At(frame_) == 0) return;

    const Symbol& unlocker = puppet.Unlocker();
    // The lengths of this matrix's axes tell how large a unit of the body appears on the screen,
    // whatever the turn.
    const Matrix seen = staging_.ToScreen(actor, frame_) * staging_.MatrixOf(actor, frame_, Puppet::Joint::Body);
    // Enlarges to the smallest target in quarter steps, so that slight changes of size don't alter
    // it: a size of 50 needs 1.36 and gets 1.5. It never shrinks, and stops at 8 times.
    const auto enough = [](double size) { return std::clamp(std::ceil(SmallestTarget / size * 4) / 4, 1.0, 8.0); };
    const Point hips = puppet.JointMatrix(Puppet::Joint::Body, posture).Apply(Point{});
    // In steps, since it need not follow every breath.
    const auto coarse = [](double value) { return std::round(value / 10) * 10; };
    // A masked person, such as a portrait, shows only part of themselves: the unlocker goes where they show.
    const Point under =
        actor.mask
            ? Point{actor.mask->box.x + actor.mask->box.width / 2, actor.mask->box.y + actor.mask->box.height / 2}
            : Point{look.offset.x + coarse(hips.x) * look.scale, look.offset.y + coarse(hips.y) * look.scale};
    const Stance stance{under,
                        {look.scale * enough(unlocker.bounds.width * std::hypot(seen.a, seen.b)),
                         look.scale * enough(unlocker.bounds.height * std::hypot(seen.c, seen.d))},
                        coarse(posture[Posture::Roll] + posture[Posture::Lean] / 2)};
    // Without a text of its own the name is made from the id, from its first underscore on: "ab_x"
    // gives "bios_x".
    const std::string name = bio && !bio.Is("true") ? bio.Text() : "bios" + puppet.id.substr(puppet.id.find('_'));
    group.Put(frame_, ShadowDepth, {unlocker, name}, stance);
    film.control = true;
  }

  void PutTiles(Recorder& group, const Actor& actor, const Look& look) {
    // Tiles overlap a little, or a seam would show between them.
    const Point tile{look.extent.width - 2, look.extent.height - 2}, speed = actor.scroll.At(frame_);
    Point& travelled = scrolled_[&actor];
    const auto wrapped = [](double distance, double length) {
      // Gives a place above -length and up to 0, so the first tile starts at or before the edge:
      // for a length of 100, 30 becomes -70 and -130 becomes -30.
      return distance - std::ceil(distance / length) * length;
    };
    travelled = {wrapped(travelled.x + speed.x, tile.x), wrapped(travelled.y + speed.y, tile.y)};
    // One tile more than fills the width, since the first may lie almost wholly outside. While
    // nothing has moved along this axis, a single one does.
    const int columns = travelled.x == 0 && speed.x == 0 ? 1 : 1 + int(std::ceil((Screen.width - 2) / tile.x));
    const int rows = travelled.y == 0 && speed.y == 0 ? 1 : 1 + int(std::ceil((Screen.height - 2) / tile.y));
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Point at{travelled.x + column * tile.x, travelled.y + row * tile.y};
        // Each tile gets a depth of its own, and the -1000 keeps up to a thousand of them beneath
        // riders of depth 0.
        group.Put(frame_, {0, row * columns + column - 1000}, ThingOf(actor, look), {at, {look.scale, look.scale}});
      }
    }
  }

  Staging& staging_;
  double scale_;
  int frame_ = 1;
  // How far each actor's tiles have travelled. It outlasts the frame, so a scroll whose speed
  // drops to 0 rests where it is; the keys are addresses, so the actors must not move in memory
  // during the shoot.
  std::map<const Actor*, Point> scrolled_;
};

}  // namespace

Film Shoot(Staging& staging, double scale) {
  Crew crew(staging, scale);
  for (int frame = 1; frame <= staging.Frames(); ++frame) crew.ShootFrame(frame);
  return std::move(crew.film);
}

}  // namespace pembrin::pack
