/*
 * Puts cards, buttons and notices on the screen and scripts what the choices lead to. DirectChoice
 * lays out the options in a row, adds the standard buttons, has ScriptChoice turn the outcomes
 * into one script step, and gives a timed choice a bar. Cards and buttons become actors through
 * PlaceControl and share the same `until`. DirectNotice stands apart: it measures its text, keeps
 * it on the screen and records it in the staging's readings.
 */
#include "format/Lettering.h"
#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

constexpr double CardRow = 630, WidestCard = 200, CardGap = 22, CardHeight = 150;
constexpr Point FirstButton{52, 80};  // below the line that the porting layer may write across the top
constexpr double ButtonStep = 78;

// The size of a notice's lettering, which its template in the kit has too, and where and how long it shows by default.
struct Notice {
  double size;
  Point at;
  int frames;
  double halfHeight;
};

void PlaceControl(Staging& staging, const Data& name, const Data& look, Point at, int frame, int until) {
  const Data place = name.MadeMap({{"at", name.Made(at)},
                                   {"name", name},
                                   {"screen", name.Made("true")},
                                   {"z", name.Made(Depths::Choice)},
                                   {"until", name.Made(until)}});
  DirectActor(staging, name.Made("the control " + name.Text()), look.Merged(place), frame);
}

void PlaceButtons(Staging& staging, const Data& order, int frame, int until) {
  const Data standard = staging.episode["buttons"];
  const Data wanted = order["buttons"];
  Point at = FirstButton;
  for (const auto& [name, look] : standard.Entries()) {
    const auto listed = [&name = name](const Data& each) { return each.Is(name.Text()); };
    // A list of buttons picks from the episode's, in the episode's order; without one, a choice
    // marked `timed` gets none and others get all. A button passed over leaves no gap, as `at`
    // moves on only for those placed.
    if (wanted ? std::ranges::none_of(wanted.Items(), listed) : order["timed"].Truth()) continue;
    PlaceControl(staging, name, look.Without("as"), at, frame, until);
    at.x += ButtonStep;
  }
  for (const Data& name : wanted.Items()) {
    if (name.Truth() && !standard[name.Text()]) name.Fail("the episode has no button '" + name.Text() + "'");
  }
}

// The options' script: a choice stops the scene and arms the standard buttons; a timed one, or one that stays on
// show after its frame, lets it play on.
void ScriptChoice(Staging& staging, const Data& order, int frame, int until) {
  const Data options = order["options"];
  // The third item of an option is either its outcome or, as a list, the card's position, which
  // DirectChoice reads from there; a list therefore counts as no outcome.
  const auto outcomeOf = [](const Data& option) { return option.At(2).IsScalar() ? option.At(2) : Data(); };
  const auto given =
      std::ranges::count_if(options.Entries(), [&](const auto& entry) { return bool(outcomeOf(entry.second)); });
  if (given == 0 && !order["also"]) return;  // armed by code of the scene's own
  const bool timed = order["timed"].Truth() || until > frame;
  // A choice that waits takes only whether a press keeps the subtitle line.
  std::vector<std::string> args{order["keep-line"].Truth() ? "1" : "0"};
  if (timed) args = WindowOf(order, order["closes"] ? FrameIn(order["closes"], staging.Frames()) : 0);
  // From here on an outcome is required of each option: either another option has one or `also` is
  // given.
  for (const auto& [name, option] : options.Entries()) {
    if (!outcomeOf(option)) option.Fail("write an option as [picture, Label, outcome], like the others");
    AddOutcome(staging, args, name, outcomeOf(option));
  }
  for (const auto& [name, outcome] : order["also"].Entries()) AddOutcome(staging, args, name, outcome);
  staging.Script(frame, timed ? format::Op::Timed : format::Op::Choice, std::move(args), order);
}

}  // namespace

void DirectChoice(Staging& staging, const Data& order, int frame) {
  order.Allow("options until timed buttons y card press plain silence closes also keep-line");
  const int until = order["until"] ? FrameIn(order["until"], staging.Frames()) : frame;
  const Data options = order["options"];
  const double count = double(options.Entries().size()), row = order["y"].Number(CardRow);
  // Cards shrink when they would not fit side by side: on a screen 1280 wide five keep the full
  // 200, while six get 1180 / 6 - 22, about 175. Counting at least 1 avoids a division by 0 when
  // there are no options.
  const double width = std::min(WidestCard, (Screen.width - 100) / std::max(count, 1.0) - CardGap);
  int index = 0;
  for (const auto& [name, option] : options.Entries()) {
    if (!option.At(1)) option.Fail("write an option as [picture, Label, outcome]");
    const Data with = option.MadeMap({{"picture", option.At(0)},
                                      {"label", option.At(1)},
                                      {"width", option.Made(width)},
                                      {"tilt", option.Made(std::array{-1.5, 1.0, -0.6, 1.6}[index % 4])}});
    const Data card =
        option.MadeMap({{"is", order["card"] ? order["card"] : option.Made("option-card")}, {"with", with}});
    // The row is centred: three cards of 200 stand at -222, 0 and 222 from the middle. The index
    // moves on here, so the tilt has to be read before this line.
    const Point at{Screen.width / 2 + (index++ - (count - 1) / 2) * (width + CardGap), row};
    const Data position = option.At(2).IsList() ? option.At(2) : option.At(3);
    PlaceControl(staging, name, card, position.Pair(at), frame, until);
  }
  PlaceButtons(staging, order, frame, until);
  ScriptChoice(staging, order, frame, until);
  if (!order["timed"].Truth()) return;

  const Data with = order.MadeMap({{"frames", order.Made(until - frame + 1)}});
  Actor& bar = staging.EnterExtra(order.MadeMap({{"is", order.Made("time-bar")}, {"with", with}}), frame, until, true,
                                  Depths::Choice);
  // The bar goes on the side of the cards that faces the middle of the screen: for a row of 630 in
  // the lower half it stands at 630 - 109 = 521.
  const double side = row > Screen.height / 2 ? -1 : 1;
  bar.position.Set(frame, {Screen.width / 2, row + side * (CardHeight / 2 + 34)});
}

// An empty order has neither a list of buttons nor `timed`, so PlaceButtons places all the
// standard ones, up to the clip's last frame.
void PlaceStandardButtons(Staging& staging, const Data& order, int frame) {
  PlaceButtons(staging, order.MadeMap({}), frame, staging.Frames());
}

void DirectNotice(Staging& staging, const Data& kind, const Data& given, int frame) {
  static const std::map<std::string, Notice> notices{
      {"word", {54, {640, 230}, 22, 100}}, {"caption", {34, {640, 64}, 60, 40}}, {"tag", {38, {640, 96}, 50, 80}}};
  const Notice& notice = notices.at(kind.Text());
  const Data order = given.IsMap() ? given : given.MadeMap({{"text", given}});
  order.Allow("text at for by color scale");
  const int last = std::min(Timing::Of(order, frame, staging.Frames(), notice.frames).to, staging.EndOfShot(frame));
  const Data text = order.Required("text");
  const double width = format::Lettering::Set(text.Text(), {.size = notice.size, .bold = true}).width;
  const double scale = order["scale"].Number(1), halfWidth = (width / 2 + 80) * scale,
               halfHeight = notice.halfHeight * scale;
  // This has to come before the clamp below: for a notice wider than the screen the lower bound
  // would pass the upper one, which std::clamp does not allow.
  if (2 * halfWidth > Screen.width) text.Fail("the text overflows the stage: \"" + text.Text() + "\"");

  const Data with = order.MadeMap({{"text", text}, {"width", text.Made(width)}, {"color", order["color"]}});
  Actor& actor = staging.EnterExtra(kind.MadeMap({{"is", kind}, {"with", with}}), frame, last, true, Depths::Notices);
  Point at = order["at"] ? staging.Locate(order["at"], frame, frame) : notice.at;
  // A word sounds somewhere in the set; captions and tags are placed on the screen.
  if (order["at"] && kind.Is("word") && !staging.cuts.empty()) at = staging.CameraStance(frame).ToMatrix().Apply(at);
  at = {std::clamp(at.x, halfWidth, Screen.width - halfWidth),
        std::clamp(at.y, halfHeight, Screen.height - halfHeight)};
  actor.position.Set(frame, at);
  actor.scale.Set(frame, {scale, scale});
  staging.readings.push_back({kind.Text(), text.Text(), frame, last, text});
}

}  // namespace pembrin::pack
