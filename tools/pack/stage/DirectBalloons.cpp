/*
 * Gives the speeches gathered in the staging their balloons, tails, moving mouths and subtitles.
 * DirectBalloons takes them by frame: it finds a speech's last frame, measures its words, lets
 * Float choose a place and carry balloon and tail along with the speaker, and scripts the
 * subtitle. The list of balloons grows on the way, so a balloon dodges those placed before it and
 * not those to come. Faces and obstacles come from the staging's actors, so an actor that enters
 * after this has run is not avoided.
 */
#include "format/Lettering.h"
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr double TextSize = 30, WidestText = 400, TallestText = 4.6 * TextSize;
// The thought cloud is drawn 170 by 130; the kit shows it half again as big.
constexpr Point Padding{24, 17}, ThoughtSize{255, 195};
constexpr Rect Room{14, 14, 1252, 560};  // clear of the edges and of the subtitle line
constexpr double TailLength = 100;       // of the kit's drawings
constexpr double Leash = 70;             // how far a speaker may stray before the balloon follows
constexpr double BelowTheChin = 6000;    // as bad as covering so many square units of a face
constexpr double BabbleVolume = 0.45;

// Kept so that later speeches can avoid it: the box is where the balloon stands on its last frame,
// and it shows on both `first` and `last`.
struct Balloon {
  Rect box;
  int first;
  int last;
};

// The face of a person, or the top of anything else, on the screen.
Rect FaceOf(Staging& staging, const Actor& actor, int frame) {
  const Look& look = actor.LookAt(frame);
  const Matrix matrix = staging.ToScreen(actor, frame) * staging.MatrixOf(actor, frame, Puppet::Joint::Head);
  if (look.puppet) return matrix.Apply(Rect{-46, -66, 104, 108});
  const Rect whole = matrix.Apply(look.bounds);
  return {Centre(whole).x - 30, whole.y, 60, 60};
}

// Moves the box into Room without shrinking it: one 200 wide and centred on x = 50 would start at
// -50 and starts at 14 instead. The size must fit in Room, or the bounds of std::clamp would
// cross.
Rect InRoom(Point centre, Point size) {
  return {std::clamp(centre.x - size.x / 2, Room.x, Room.Right() - size.x),
          std::clamp(centre.y - size.y / 2, Room.y, Room.Bottom() - size.y), size.x, size.y};
}

double Overlap(const Rect& a, const Rect& b) { return a.Intersection(b).width * a.Intersection(b).height; }

// What a balloon should not cover: faces, the screen's controls and notices, and other balloons.
std::vector<Rect> Obstacles(Staging& staging, int frame, const std::vector<Balloon>& others) {
  std::vector<Rect> obstacles;
  for (const Actor& actor : staging.actors) {
    if (!actor.IsOn(frame) || actor.alpha.At(frame) == 0) continue;
    const Look& look = actor.LookAt(frame);
    if (look.puppet) {
      obstacles.push_back(FaceOf(staging, actor, frame).Grown(16));
    } else if (actor.onScreen && !staging.cuts.empty() && actor.z.At(frame) >= Depths::Notices) {
      obstacles.push_back(staging.MatrixOf(actor, frame).Apply(look.bounds).Grown(8));
    }
  }
  for (const Balloon& other : others) {
    if (other.first <= frame && frame <= other.last) obstacles.push_back(other.box.Grown(8));
  }
  return obstacles;
}

// The best of the places around the speaker's face, as an offset from its middle.
Point ChoosePlace(Staging& staging, const Actor& speaker, Point size, int first, int last,
                  const std::vector<Balloon>& others) {
  const Rect face = FaceOf(staging, speaker, (first + last) / 2);
  // Measured from the middle of the face to the middle of the balloon, with a gap of 40 above or
  // 44 beside. For a face 100 high and a balloon 120 high `above` is -150: the balloon ends at -90
  // and the face begins at -50.
  const double ahead = speaker.facing.At(first), above = -(face.height + size.y) / 2 - 40,
               beside = (face.width + size.x) / 2 + 44;
  std::vector<std::pair<Point, double>> places;
  for (const Point way : {Point{0.3, 1},
                          {-0.3, 1},
                          {0.75, 1},
                          {-0.75, 1},
                          {0.3, 1.5},
                          {1, 0.45},
                          {-1, 0.45},
                          {1, 0},
                          {-1, 0},
                          {0.3, 2},
                          {1, -0.7},
                          {-1, -0.7},
                          {0.5, -1.1},
                          {-0.5, -1.1}}) {
    // Each step down the list costs 60 square units, so the second place beats the first only if
    // the first covers over 60 more. A negative y times the negative `above` lies under the face;
    // the eleventh place therefore starts at 6600.
    places.push_back(
        {{way.x * ahead * beside, way.y * above}, 60.0 * double(places.size()) + (way.y < 0 ? BelowTheChin : 0)});
  }
  // The costs add up over three frames, so an obstacle that stays put counts three times, and one
  // that shows only between these frames is not noticed.
  for (const int frame : {first, (first + last) / 2, last}) {
    const Point middle = Centre(FaceOf(staging, speaker, frame));
    const auto obstacles = Obstacles(staging, frame, others);
    for (auto& [offset, cost] : places) {
      const Rect box = InRoom({middle.x + offset.x, middle.y + offset.y}, size);
      for (const Rect& obstacle : obstacles) cost += Overlap(box, obstacle);
    }
  }
  return std::ranges::min(places, {}, &std::pair<Point, double>::second).first;
}

// Moves `held` just far enough to be within the leash again: at a distance of 100 and a leash of
// 70 it goes 0.3 of the way and stops 70 short. Within the leash it stays, so a distance of 0
// never reaches the division.
Point Leashed(Point held, Point wanted, double leash) {
  const double distance = Distance(held, wanted);
  return distance <= leash ? held : Mix(held, wanted, 1 - leash / distance);
}

void PointTail(Actor& tail, int frame, const Rect& box, Point mouth, double faceRadius) {
  const Rect inner = box.Grown(-24);
  const Point root{std::clamp(mouth.x, inner.x + 8, inner.Right() - 8), std::clamp(mouth.y, inner.y, inner.Bottom())};
  // The tail ends at the rim of the face, not at the mouth: a distance of 150 and a radius of 54
  // leave 96, which is a scale of 0.96 on the kit's drawing.
  const double length = std::clamp(Distance(root, mouth) - faceRadius, 52.0, 110.0);
  tail.position.Set(frame, root);
  tail.turn.Set(frame, std::atan2(mouth.y - root.y, mouth.x - root.x) * 180 / std::numbers::pi);
  tail.scale.Set(frame, {length / TailLength, 1});
}

Balloon Float(Staging& staging, const Staging::Speech& speech, int last, const Data& look, Point size,
              const std::vector<Balloon>& others) {
  const Actor& speaker = *speech.speaker;
  const int first = speech.frame;
  const Point offset = ChoosePlace(staging, speaker, size, first, last, others);
  Actor& body = staging.EnterExtra(look, first, last, true, Depths::Balloons);
  const Data tailName = look.Made(speech.kind == "think" ? "thought-tail" : "balloon-tail");
  Actor& tail = staging.EnterExtra(look.MadeMap({{"is", tailName}}), first, last, true, Depths::Balloons - 1);
  // Both start from the face in the middle of the speech, where ChoosePlace measured it, and not
  // from the first frame.
  Point anchor = Centre(FaceOf(staging, speaker, (first + last) / 2)), mouth = anchor;
  Rect box;
  for (int frame = first; frame <= last; ++frame) {
    const Rect face = FaceOf(staging, speaker, frame);
    anchor = Leashed(anchor, Centre(face), Leash);
    // The tail's aim has a shorter leash than the box, 14 against 70, so small moves of the head
    // turn the tail while the balloon stays.
    mouth = Leashed(mouth, Centre(face), 14);
    box = InRoom({anchor.x + offset.x, anchor.y + offset.y}, size);
    body.position.Set(frame, Centre(box));
    PointTail(tail, frame, box, mouth, face.height / 2);
  }
  return {box, first, last};
}

// As narrow as it can be without another line.
Point SizeOf(const Data& words) {
  const auto set = [&](double width) {
    return format::Lettering::Set(words.Text(), {.size = TextSize, .bold = true, .width = width, .wrap = true});
  };
  auto best = set(WidestText);
  if (best.height > TallestText || best.width > WidestText)
    words.Fail("the text overflows its balloon: " + words.Text());
  // Each try takes the width that the last one really needed, less 10. It ends when the height
  // changes, or when the width shrinks by 1 or less because a word cannot break; without that
  // second test the loop might not end.
  for (auto narrower = set(best.width - 10); narrower.height == best.height && narrower.width < best.width - 1;
       narrower = set(best.width - 10)) {
    best = narrower;
  }
  return {std::max(best.width + 4, 40.0), best.height};
}

void Talk(Staging& staging, const Staging::Speech& speech, const Data& words, int last) {
  const auto& puppet = speech.speaker->LookAt(speech.frame).puppet;
  if (!puppet) return;
  // The mouth can rest before the balloon goes: 20 letters said from frame 100 move it until 134,
  // while by default LastFrameOf keeps the balloon to 164.
  const int quiet = std::min(last, speech.frame + 6 + int(words.Text().size() * 1.4));
  speech.speaker->talking.Set(speech.frame, true);
  speech.speaker->talking.Set(quiet, false);
  const Data babble = words.Made("babble-" + puppet->wardrobe.row["voice"].Text("mid"));
  DirectLoop(staging, words.MadeMap({{"is", babble}, {"volume", words.Made(BabbleVolume)}}), speech.frame, quiet - 1);
}

// The frame given is the first without the balloon; the speaker's next line, exit or a cut end it sooner.
int LastFrameOf(Staging& staging, const Staging::Speech& speech, size_t letters) {
  const Data given = speech.what.At(1);
  int last = given ? FrameIn(given, staging.Frames() + 1) - 1 : speech.frame + 34 + int(letters * 3 / 2);
  if (last < speech.frame) given.Fail("that frame has already passed");
  for (const auto& next : staging.speeches) {
    if (next.speaker == speech.speaker && next.frame > speech.frame) last = std::min(last, next.frame - 1);
  }
  return std::min({last, speech.speaker->last, staging.EndOfShot(speech.frame)});
}

}  // namespace

void DirectBalloons(Staging& staging) {
  // Balloons are placed in this order, and the earlier ones become obstacles. Being stable, the
  // sort leaves speeches on the same frame as they were gathered.
  std::ranges::stable_sort(staging.speeches, {}, &Staging::Speech::frame);
  std::vector<Balloon> balloons;
  for (const auto& speech : staging.speeches) {
    const Data what = speech.what.At(0);
    if (speech.kind == "think") {
      const Data look = what.MadeMap({{"is", what.Made("thought")}, {"with", what.MadeMap({{"picture", what}})}});
      balloons.push_back(Float(staging, speech, LastFrameOf(staging, speech, 8), look, ThoughtSize, balloons));
      staging.readings.push_back({speech.kind, "", speech.frame, balloons.back().last, what});
      continue;
    }
    const Data words = speech.kind == "say" ? staging.workshop.content.lines.Get(what).At(0) : what;
    const int last = LastFrameOf(staging, speech, words.Text().size());
    const Point size = SizeOf(words), outer{size.x + 2 * Padding.x, size.y + 2 * Padding.y};
    const Data with = what.MadeMap(
        {{"text", words}, {"size", what.Made(TextSize)}, {"inner", what.Made(size)}, {"outer", what.Made(outer)}});
    balloons.push_back(Float(staging, speech, last, what.MadeMap({{"is", what.Made("speech-balloon")}, {"with", with}}),
                             outer, balloons));
    staging.readings.push_back({speech.kind, words.Text(), speech.frame, last, what});
    Talk(staging, speech, words, last);
    if (speech.kind != "say") continue;
    auto& line = *staging.clip.lines.emplace_back(std::make_unique<format::LabelT>());
    line.name = what.Text();
    line.frame = speech.frame;
    // The subtitle shows as long as the balloon, unless the next line follows at once, or `say: [key, until, frame]`
    // clears it on a frame of its own.
    staging.Script(speech.frame, format::Op::Cue, {what.Text()}, what);
    // Any speaker's line counts. Its Cue falls on the frame on which this one would be cleared, so
    // no Clear is written beside it.
    const bool followed = std::ranges::any_of(
        staging.speeches, [&](const auto& next) { return next.kind == "say" && next.frame == last + 1; });
    if (const Data cleared = speech.what.At(2)) {
      staging.Script(FrameIn(cleared, staging.Frames()), format::Op::Clear, {}, cleared);
    } else if (!followed && last < staging.Frames()) {
      staging.Script(last + 1, format::Op::Clear, {}, what);
    }
  }
}

}  // namespace pembrin::pack
