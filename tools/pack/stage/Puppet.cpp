/*
 * Draws one dressed person into a recorder, frame by frame, from a posture and a mood. The
 * constructor adds the fixed drawings to the library once, and Perform then places their symbols:
 * shadow and legs straight into the puppet, torso, head and arms into a group that tilts with the
 * body. Riders are handed the group of each joint as it is made, so they move with it. Faces,
 * blink clips and the unlocker are made when first asked for and kept.
 */
#include "pack/stage/Puppet.h"

#include "pack/stage/Workshop.h"

namespace pembrin::pack {
namespace {

constexpr double HipHeight = 72, HipWidth = 14;
constexpr double SlimShoulder = 18;  // poses are written for this body
constexpr Point SkullCentre{0, -40};
// In the body's coordinates, whose origin is HipHeight above the ground: it reaches from 200 above
// the hips to 72 below them, which is ground level.
constexpr Rect BioArea{-58, -200, 122, 272};
constexpr int BlinkPatterns = 4;

// The layers of a puppet, from the back.
enum Layer { Shadow, FarLeg, NearLeg, Body };
// These are depths within the body's group, also from the back. Held comes before NearArm, so what
// the near hand holds lies behind that arm and hand. Own leaves room for four parts to a layer.
enum BodyLayer { FarArm = 1, FarHand, Torso, Head, Held, NearArm, NearHand };

// Riders of a joint have depths of their own about 0, so a puppet's own parts all lie at 0.
Recorder::Depth Own(int layer, int part = 0) { return {0, layer * 4 + part - 100}; }

Recorder::Thing Part(const Symbol& symbol) { return {symbol, "", false}; }

// A lettered part of a person seen turned round is turned back about its origin, so that its words read.
Stance Upright(Stance stance, bool turnBack) {
  if (turnBack) stance.scale.x = -stance.scale.x;
  return stance;
}

// Lays a limb drawing, which hangs down from its origin, along the line: a point straight below
// gives 0 degrees, one to the right -90. It may be stretched but is never shortened, and the 1e-6
// keeps rounding from stretching a segment that fits.
Stance Segment(Point from, Point to) {
  const double degrees = std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi;
  return {from, {1, std::max(1.0, Distance(from, to) / Wardrobe::LimbLength - 1e-6)}, degrees};
}

// Two segments from `root` to `tip`, bent to the side that `bend` gives. Out of reach, they stretch.
void PutLimb(Recorder& into, int frame, int layer, const Symbol& symbol, Point root, Point tip, double bend) {
  // At least 1, so that a tip lying on its root does not divide by zero.
  const double length = std::max(Distance(root, tip), 1.0);
  // How far the joint stands off the middle, as a share of `length`, for both segments to be
  // LimbLength long. At a distance of one LimbLength it is the root of 0.75, about 0.87; from two
  // on it is 0, and the limb is straight.
  const double out = bend * std::sqrt(std::max(0.0, std::pow(Wardrobe::LimbLength / length, 2) - 0.25));
  // With the tip straight below the root, a bend of 1 puts the joint to the left, as for elbows,
  // and -1 to the right, the way the puppet faces, as for knees.
  const Point middle = Mix(root, tip, 0.5), joint{middle.x - (tip.y - root.y) * out, middle.y + (tip.x - root.x) * out};
  into.Put(frame, Own(layer, 0), Part(symbol), Segment(root, joint));
  into.Put(frame, Own(layer, 1), Part(symbol), Segment(joint, tip));
}

}  // namespace

// The wardrobe must stay declared ahead of the members that ask it for widths and lettering, since
// members are initialised in order of declaration. `row` has been moved into it, so later code
// reads wardrobe.row.
Puppet::Puppet(Workshop& workshop, std::string id, Data row, Tint tint)
    : id(std::move(id)),
      wardrobe(workshop.content, std::move(row), tint),
      workshop_(workshop),
      shoulder_(wardrobe.ShoulderWidth()),
      letteredTorso_(wardrobe.Lettered({"body", "clothes"})),
      letteredSkull_(wardrobe.Lettered({"hat", "hair", "head", "eyewear"})),
      letteredTrimmings_(wardrobe.Lettered({"beard", "nose", "eyewear", "hair", "extra", "hat"})),
      letteredHands_(wardrobe.row["gloves"].Truth() && wardrobe.Lettered({"gloves"})) {
  const auto add = [&](const std::string& svg) { return workshop.library.AddDrawing(svg, {}, wardrobe.row.place); };
  for (const bool far : {false, true})
    sides_[far] = {add(wardrobe.Arm(far)), add(wardrobe.Hand(far)), add(wardrobe.Leg(far))};
  shoe_ = add(wardrobe.Shoe());
  torso_ = add(wardrobe.Torso());
  skull_ = add(wardrobe.Skull());
  trimmings_ = add(wardrobe.Trimmings());
  shadow_ = add(R"(<ellipse rx="56" ry="9" fill="#25203a" fill-opacity="0.22"/>)");
}

// The body's stance is in the puppet; the other joints' are in the body.
Stance Puppet::JointStance(Joint joint, const Posture& p) const {
  const double tilt = p[Posture::Roll] + p[Posture::Lean];
  if (joint == Joint::Body) return {{p[Posture::HipsX], p[Posture::HipsY] - HipHeight}, {1, 1}, tilt};
  if (joint == Joint::Head) return {Wardrobe::Neck, {1, 1}, p[Posture::Nod]};
  Point hand = p.Pair(joint == Joint::Hand ? Posture::HandX : Posture::FarHandX);
  // Moves the hand out with wider shoulders, in full from 18 off the middle and in proportion
  // within that. For a shoulder of 24, a hand at 9 moves by 3 and one at 30 by 6.
  hand.x += (shoulder_ - SlimShoulder) * std::clamp(hand.x / SlimShoulder, -1.0, 1.0);
  // Taking the lean off again leaves the hand turned by roll and grip alone, so what it holds does
  // not tip over as the body leans.
  return {hand, {1, 1}, (joint == Joint::Hand ? p[Posture::Grip] : 0) - p[Posture::Lean]};
}

// Repeats the nesting of groups in Perform, with its step from neck to skull centre. The two have
// to change together, or whatever is aimed at a joint would miss it.
Matrix Puppet::JointMatrix(Joint joint, const Posture& posture) const {
  if (joint == Joint::Root) return {};
  const Matrix body = JointStance(Joint::Body, posture).ToMatrix();
  if (joint == Joint::Body) return body;
  const Matrix matrix = body * JointStance(joint, posture).ToMatrix();
  return joint == Joint::Head ? matrix * Stance{SkullCentre}.ToMatrix() : matrix;
}

// The hook is called for both hands, the body and the head, but not for Root, whose riders are
// left to the caller.
void Puppet::Perform(Recorder& into, int frame, const Acting& acting, const RiderHook& riders) {
  const Posture& posture = acting.posture;
  if (acting.shadow && posture.grounded) into.Put(frame, Own(Shadow), Part(shadow_), {});
  PerformLeg(into, frame, posture, true);
  PerformLeg(into, frame, posture, false);
  Recorder& body = into.Put(frame, Own(Body), {}, JointStance(Joint::Body, posture));
  PerformArm(body, frame, acting, true, riders);
  // The torso has a group of its own, so that the body's riders can go behind or before it and
  // still stay between the far hand and the head.
  Recorder& torso = body.Put(frame, Own(Torso), {}, {});
  torso.Put(frame, Own(0), Part(torso_), Upright({}, acting.mirrored && letteredTorso_));
  riders(Joint::Body, torso);
  Recorder& head =
      body.Put(frame, Own(Head), {}, JointStance(Joint::Head, posture)).Put(frame, Own(0), {}, {SkullCentre});
  PerformHead(head, frame, acting);
  riders(Joint::Head, head);
  PerformArm(body, frame, acting, false, riders);
}

void Puppet::PerformLeg(Recorder& into, int frame, const Posture& posture, bool far) const {
  // Feet are given as if the body stood upright, and roll with it about the hips.
  const Point hips = JointStance(Joint::Body, posture).position;
  const Matrix roll = Matrix::Of(hips, {1, 1}, posture[Posture::Roll]);
  Point foot = posture.Pair(far ? Posture::FarFootX : Posture::FootX);
  // A foot at y -8 is on the ground and stays flat. Raised, it tips by how far it trails the hips:
  // at y -14 and 25 behind, half of 30 gives 15 degrees, toe down.
  const double lift = -8 - foot.y, behind = hips.x - foot.x;
  const double toe = std::clamp(lift / 12, 0.0, 1.0) * std::clamp(behind * 1.2, -50.0, 60.0);
  foot = roll.Apply(Point{foot.x - hips.x, foot.y - hips.y});
  const int layer = far ? FarLeg : NearLeg;
  PutLimb(into, frame, layer, sides_[far].leg, roll.Apply(Point{far ? HipWidth : -HipWidth, 0}), foot, -1);
  into.Put(frame, Own(layer, 2), Part(shoe_), {foot, {1, 1}, posture[Posture::Roll] + toe});
}

void Puppet::PerformArm(Recorder& into, int frame, const Acting& acting, bool far, const RiderHook& riders) const {
  const Posture& posture = acting.posture;
  const Joint joint = far ? Joint::FarHand : Joint::Hand;
  const Stance hand = JointStance(joint, posture);
  const Point shoulder{far ? shoulder_ : -shoulder_, Wardrobe::ShoulderHeight};
  PutLimb(into, frame, far ? FarArm : NearArm, sides_[far].arm, shoulder, hand.position, 1);
  // The far hand's riders share its layer as part 0, just behind the drawing in part 1.
  riders(joint, into.Put(frame, far ? Own(FarHand) : Own(Held), {}, hand));
  // The drawing takes only the hand's position, so a grip turns what is held and not the hand
  // itself.
  into.Put(frame, Own(far ? FarHand : NearHand, 1), Part(sides_[far].hand),
           Upright({hand.position}, acting.mirrored && letteredHands_));
}

void Puppet::PerformHead(Recorder& head, int frame, const Acting& acting) {
  const Data& mood = workshop_.content.moods.Get(acting.mood ? acting.mood : wardrobe.Mood());
  std::string mouth = mood["mouth"].Text();
  if (acting.talking >= 0) {
    // Each character lasts three frames, and a dash leaves the mood's own mouth: frames 0 to 2
    // show talk1, 3 to 5 talk2, 6 to 8 the mood.
    const char shape = "12-1-21-2"[acting.talking / 3 % 9];
    if (shape != '-') mouth = std::string("talk") + shape;
  }
  // Head parts are drawn from the neck while the group's origin is the skull centre, so this takes
  // that step back.
  const Stance onNeck{{-SkullCentre.x, -SkullCentre.y}};
  head.Put(frame, Own(0), Part(skull_), Upright(onNeck, acting.mirrored && letteredSkull_));
  head.Put(frame, Own(1), Part(Face("eyes-" + mood["eyes"].Text())), onNeck);
  if (mood["blinks"].Truth(true)) head.Put(frame, Own(2), Part(Blink(acting.blinkPattern % BlinkPatterns)), onNeck);
  head.Put(frame, Own(3), Part(Face("mouth-" + mouth)), onNeck);
  head.Put(frame, Own(4), Part(trimmings_), Upright(onNeck, acting.mirrored && letteredTrimmings_));
}

// The reference stays good as more faces are added, because a std::map does not move its entries.
const Symbol& Puppet::Face(const std::string& piece) {
  const auto [face, isNew] = faces_.try_emplace(piece);
  if (isNew) face->second = workshop_.library.AddDrawing(wardrobe.Face(piece), {}, wardrobe.row.place);
  return face->second;
}

// A clip of its own, so that the puppet goes on blinking while its scene waits at a choice.
const Symbol& Puppet::Blink(int pattern) {
  const auto [blink, isNew] = blinks_.try_emplace(pattern);
  if (!isNew) return blink->second;
  format::ClipT clip;
  // Pattern 0 shuts the lids on frames 34 to 36 of 83, pattern 3 on 79 to 81 of 116. The unequal
  // lengths keep puppets with different patterns from blinking in step.
  clip.frames = 83 + 11 * pattern;
  Recorder recorder;
  for (int shut = 0; shut < 3; ++shut) recorder.Put(34 + 15 * pattern + shut, {}, Part(Face("lids")), {});
  recorder.WriteTo(clip);
  return blink->second = workshop_.library.AddClip(std::move(clip), {});
}

bool Puppet::Lettered() const { return letteredTorso_ || letteredSkull_ || letteredTrimmings_ || letteredHands_; }

// The default name takes the id from its first underscore on: "x_jo" gives "BIO_jo_1".
const Symbol& Puppet::Unlocker() {
  if (unlocker_) return *unlocker_;
  format::ClipT clip;
  clip.name =
      wardrobe.row["movie"].Text() + "/" + wardrobe.row["unlocker"].Text("BIO" + id.substr(id.find('_')) + "_1");
  clip.base = "BioUnlocker";
  auto& property = *clip.properties.emplace_back(std::make_unique<format::PropertyT>());
  property.name = "bio";
  property.value = id;
  return unlocker_.emplace(workshop_.HitClip(std::move(clip), BioArea));
}

}  // namespace pembrin::pack
