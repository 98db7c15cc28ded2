// The beat keys that become the clip's script: what the game does when the frame is entered.

#include <fmt/core.h>

#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

using format::Op;

std::string Flag(bool value) { return value ? "1" : "0"; }

void RequireLabel(const Staging& staging, const Data& label) {
  if (!staging.HasLabel(label.Text())) label.Fail("the clip has no label '" + label.Text() + "'");
}

// A step of no arguments, taken where the key is true: `stop: true`.
template <Op Step>
void WhenTrue(Staging& staging, const Data& order, int frame) {
  if (order.Truth()) staging.Script(frame, Step, {}, order);
}

// A step that names one child of the clip: `fail-text: failText`. A template leaves it out with `none`.
template <Op Step>
void OnChild(Staging& staging, const Data& child, int frame) {
  if (child.Truth()) staging.Script(frame, Step, {child.Text()}, child);
}

// `fail: word`, `fail: [word, retry]` or `fail: {word, retry, counts}`, where `counts` is the name under which the fail
// is counted, if it is not its word. One that `counts: none` is shown, but neither counted nor listed with the fails.
void Fail(Staging& staging, const Data& order, int frame) {
  const Data word = order.IsMap() ? order.Required("word") : order.IsList() ? order.At(0) : order;
  const Data retry = order.IsMap() ? order["retry"] : order.IsList() ? order.At(1) : Data();
  const Data counts = order.IsMap() ? order["counts"] : Data();
  const Data hands = order.IsMap() ? order["hands"] : Data();
  if (order.IsMap()) order.Allow("word retry counts place hands");
  if (order.IsList() && order.Items().size() > 2) order.Fail("write a fail as [failword, retry]");
  if (hands && !hands.Is("time")) hands.Fail("a fail hands its screen the `time` since the clip's frame 1");
  if (counts.Is("none")) {
    staging.Script(frame, Op::Fail, {word.Text(), retry.Text(""), "", "uncounted", hands.Text("")}, word);
    if (retry) staging.entries.push_back(retry);
    return;
  }
  staging.Script(frame, Op::Fail, {word.Text(), retry.Text(""), counts.Text(""), "", hands.Text("")}, word);
  // The map counts it at the place that it names, or else at the place that its retry starts.
  const Data place = order.IsMap() ? order["place"] : Data();
  staging.raised.push_back(word.MadeMap({{"word", word}, {"retry", retry}, {"place", place}}));
  if (retry) staging.entries.push_back(retry);
}

void Start(Staging& staging, const Data& key, int frame) {
  staging.Script(frame, Op::Start, {key.Text()}, key);
  staging.entries.push_back(key);
}

void Play(Staging& staging, const Data& label, int frame) {
  RequireLabel(staging, label);
  staging.Script(frame, Op::Play, {label.Text()}, label);
}

void SetPath(Staging& staging, const Data& order, int frame) {
  if (!order.IsList() || order.Items().size() != 2 || !order.At(1).IsNumber()) {
    order.Fail("write a path stage as [letter, stage]");
  }
  staging.Script(frame, Op::Path, {order.At(0).Text(), std::to_string(order.At(1).Whole())}, order);
}

void Unlock(Staging& staging, const Data& achievement, int frame) {
  staging.Script(frame, Op::Unlock, {achievement.Text()}, achievement);
}

// `ending-code: gspi`: the code by which the episodes ahead know the ending.
void EndingCode(Staging& staging, const Data& code, int frame) {
  staging.Script(frame, Op::EndingCode, {code.Text()}, code);
}

void SilentBio(Staging& staging, const Data& bio, int frame) {
  staging.workshop.content.people.Get(bio);
  staging.Script(frame, Op::Bio, {bio.Text()}, bio);
}

// `ending: true`, or the credits' own names for their controls.
void Ending(Staging& staging, const Data& order, int frame) {
  if (!order.Truth()) return;
  const Data credits = order.IsMap() ? order : Data();
  credits.Allow("next menu transition soundtrack achievement");
  // The last episode's credits lead to no next one: `next: none`.
  const std::string next = credits["next"].Is("none") ? "" : credits["next"].Text("nextbutton");
  const std::string transition = next.empty() ? "" : credits["transition"].Text("transition");
  if (!next.empty() && !staging.HasLabel(transition)) order.Fail("the credits have no label '" + transition + "'");
  staging.Script(frame, Op::Ending,
                 {next, credits["menu"].Text("menu"), transition, Flag(credits["soundtrack"].Truth(true)),
                  credits["achievement"].Text("")},
                 order);
}

// Music that outlasts the scene: `keep-music: {sound, volume, as, from, loops}`, stopped by a later scene under its
// key. It starts `from` so many seconds in, and plays `loops` times over (once for 0 or 1).
void KeepMusic(Staging& staging, const Data& order, int frame) {
  order.Allow("sound volume as from loops");
  const Data sound = order.Required("sound");
  staging.workshop.library.AddSound(sound);
  const double from = order["from"].Number(0), loops = order["loops"].Number(0);
  if (from < 0) order["from"].Fail("music starts at its beginning or later");
  if (loops < 0 || loops != std::floor(loops)) order["loops"].Fail("a count of loops is a whole number");
  staging.Script(frame, Op::Music,
                 {sound.Text(), fmt::format("{}", order["volume"].Number(1)), order["as"].Text(sound.Text()),
                  fmt::format("{}", from * 1000), std::to_string(int(loops))},
                 order);
}

void StopMusic(Staging& staging, const Data& keys, int frame) {
  for (const Data& key : keys.Items()) staging.Script(frame, Op::StopMusic, {key.Text()}, key);
}

// Options armed without a choice of cards, while the scene plays on: `options: {button: outcome}`. Like a timed
// choice's, they may be `plain` (no button looks), `press: down` and `silence: true`.
void Options(Staging& staging, const Data& order, int frame) {
  std::vector<std::string> args = WindowOf(order, 0);
  for (const auto& [button, outcome] : order.Entries()) {
    if (!WindowKeys().contains(button.Text())) AddOutcome(staging, args, button, outcome);
  }
  staging.Script(frame, Op::Timed, std::move(args), order);
}

void Skip(Staging& staging, const Data& order, int frame) {
  order.Allow("button to silence");
  const Data button = order.Required("button"), label = order.Required("to");
  RequireLabel(staging, label);
  std::vector<std::string> args{button.Text(), label.Text()};
  if (order["silence"].Truth(false)) args.emplace_back("silence");
  staging.Script(frame, Op::Skip, std::move(args), order);
}

// `standard-buttons: true` arms the episode's standard buttons; `standard-buttons: {kez_ach: achievements}` arms
// one under a name of its own, and a map such as a fail screen's `{kez_ach: {icon: icon-star, as: achievements}}`
// names it with `as`.
void Arm(Staging& staging, const Data& order, int frame) {
  if (order.Is("placed")) PlaceStandardButtons(staging, order, frame);
  if (!order.IsMap()) {
    if (order.Truth()) staging.Script(frame, Op::Buttons, {}, order);
    return;
  }
  for (const auto& [child, given] : order.Entries()) {
    const Data role = given.IsMap() ? given["as"] : given;
    const std::string named = role ? role.Text() : child.Text();
    if (!ButtonRoles().contains(named))
      (role ? role : child).Fail("a button is armed as map, menu, achievements or bios");
    staging.Script(frame, Op::Arm, {child.Text(), named}, child);
  }
}

void Disarm(Staging& staging, const Data& buttons, int frame) {
  std::vector<std::string> names;
  for (const Data& button : buttons.Items()) names.push_back(button.Text());
  staging.Script(frame, Op::Disarm, std::move(names), buttons);
}

// Arms the map's nodes of a path, `map-nodes: a`, or of the places on no path, `map-nodes: true`.
void MapNodes(Staging& staging, const Data& path, int frame) {
  staging.Script(frame, Op::MapNodes, {path.Is("true") ? "" : path.Text()}, path);
}

// A pop-up that shows which one was collected, and how many are: `show-collected: {name: painting, count: num}`
// sends the child `painting` to the label of the one collected and `num` to the frame of the count.
void ShowCollected(Staging& staging, const Data& order, int frame) {
  order.Allow("name count");
  staging.Script(frame, Op::ShowCollected, {order.Required("name").Text(), order.Required("count").Text()}, order);
}

// Fills text fields with a figure of the controller's: `counter: {unique: fails, total: shown}`.
void Counter(Staging& staging, const Data& order, int frame) {
  if (!order.IsMap()) return;  // a template's, left empty
  static const std::set<std::string, std::less<>> figures{"fails", "shown", "endings"};
  for (const auto& [child, figure] : order.Entries()) {
    if (!child.Truth()) continue;  // a template's field that the clip lacks
    if (!figures.contains(figure.Text())) figure.Fail("a counter shows fails, shown or endings");
    staging.Script(frame, Op::Counter, {child.Text(), figure.Text()}, child);
  }
}

// `layout-for: {hix_cellphone: cellphoneFail}`: a fail screen shown for that failword plays from the label.
void LayoutFor(Staging& staging, const Data& order, int frame) {
  for (const auto& [failword, label] : order.Entries()) {
    RequireLabel(staging, label);
    staging.Script(frame, Op::Layout, {failword.Text(), label.Text()}, failword);
  }
}

// The steps below make the whole clip a control, and stand on its first frame.
void FirstFrameOnly(const Data& order, int frame) {
  if (frame != 1) order.Fail("this makes the whole clip a control, on its frame 1");
}

// A gag that waits on frame 1 for its child to be pressed, and then on its label `pressed`: `press-gag: donut` or
// `press-gag: {child: pokebutt, on: down}`. With `key: f`, typing that letter, in either case, does as much.
void PressGag(Staging& staging, const Data& order, int frame) {
  FirstFrameOnly(order, frame);
  if (!staging.HasLabel("pressed")) order.Fail("a press gag needs the label 'pressed'");
  const Data child = order.IsMap() ? order.Required("child") : order;
  if (order.IsMap()) order.Allow("child on key");
  const Data key = order.IsMap() ? order["key"] : Data();
  if (key && (key.Text().size() != 1 || !std::isalnum(static_cast<unsigned char>(key.Text()[0])))) {
    key.Fail("a press gag's key is one letter or digit");
  }
  staging.Script(frame, Op::PressGag, {child.Text(), PressOf(order.IsMap() ? order["on"] : Data()), key.Text("")},
                 order);
}

// A clip that is a button by itself, resting on frames 2 and 10: `own-button: menu`, `own-button: bios`,
// `own-button: achievements` or `own-button: {start: kez_main}`.
void OwnButton(Staging& staging, const Data& order, int frame) {
  FirstFrameOnly(order, frame);
  if (order.IsMap()) {
    order.Allow("start");
    staging.Script(frame, Op::OwnButton, {"start", order.Required("start").Text()}, order);
    return staging.entries.push_back(order.Required("start"));
  }
  if (!order.Is("menu") && !order.Is("bios") && !order.Is("achievements")) {
    order.Fail("an own button is menu, bios, achievements or {start: key}");
  }
  staging.Script(frame, Op::OwnButton, {order.Text()}, order);
}

// The links of a soundtrack panel: `soundtrack-panel: {episode: hix, ending: legal, tracks: [testimony]}`. A row of a
// map of tracks may name the build setting of its address, `{title: The Gantry, address: zun.gantry}`, for a page that
// two panels share.
void SoundtrackPanel(Staging& staging, const Data& order, int frame) {
  FirstFrameOnly(order, frame);
  order.Allow("episode ending tracks");
  std::vector<std::string> args{order.Required("episode").Text(), order.Required("ending").Text()};
  const Data tracks = order["tracks"];
  if (tracks.IsMap()) {
    for (const auto& [track, row] : tracks.Entries()) {
      const Data address = row.IsMap() ? row["address"] : Data();
      args.push_back(address ? track.Text() + "=" + address.Text() : track.Text());
    }
  } else {
    for (const Data& track : tracks.Items()) args.push_back(track.Text());
  }
  staging.Script(frame, Op::SoundtrackPanel, std::move(args), order);
}

// Opens to its frame `soundtrack-toggle` and closes to "closed", tap by tap.
void SoundtrackToggle(Staging& staging, const Data& order, int frame) {
  FirstFrameOnly(order, frame);
  if (!staging.HasLabel("closed")) order.Fail("a soundtrack toggle needs the label 'closed'");
  staging.Script(frame, Op::SoundtrackToggle, {std::to_string(FrameIn(order, staging.Frames()))}, order);
}

// A tap on the child wins an achievement: `unlock-on-tap: {jokemedal: hix_joke}`.
void UnlockOnTap(Staging& staging, const Data& order, int frame) {
  for (const auto& [child, achievement] : order.Entries()) {
    staging.Script(frame, Op::UnlockOnTap, {child.Text(), achievement.Text()}, child);
  }
}

// One of the episode's collectibles: `collect: donuts`. `collect: {of: vostles, counted: false}` is one that plays
// its collection's pop-up at every tap and is never taken, saved or counted.
void Collect(Staging& staging, const Data& order, int frame) {
  if (order.IsMap()) order.Allow("of counted");
  const Data collection = order.IsMap() ? order.Required("of") : order;
  if (!staging.episode["collections"][collection.Text()]) {
    collection.Fail("the episode has no collection '" + collection.Text() + "'");
  }
  const bool counted = !order.IsMap() || order["counted"].Truth(true);
  staging.Script(frame, Op::Collect, {collection.Text(), counted ? "" : "uncounted"}, order);
}

// The words of a table that scene code takes as its arguments: `{rows: zun-hub, fields: [first, second]}` is each
// row's id followed by those of its fields, in the order of the table. A row that lacks one of them fails; a list is
// one argument, its items separated by blanks.
std::vector<Data> TableArguments(const Staging& staging, const Data& order) {
  order.Allow("rows fields");
  const Data table = order.Required("rows");
  const auto& rows = staging.workshop.content.TableRows(table.Text());
  if (rows.empty()) table.Fail("there is no table '" + table.Text() + "'");
  std::vector<Data> words;
  for (const auto& [id, row] : rows) {
    words.push_back(id);
    for (const Data& field : order.Required("fields").Items()) {
      const Data value = row.Required(field.Text());
      std::string joined;
      for (const Data& item : value.Items()) joined += (joined.empty() ? "" : " ") + item.Text();
      words.push_back(value.IsList() ? value.Made(joined) : value);
    }
  }
  return words;
}

// Code of the game's own for a scene with state of its own: `code: hand-pointer` or `code: [name, argument, ...]`. An
// argument may be the rows of a table, as above. An argument that is a scene key leads there.
void Code(Staging& staging, const Data& order, int frame) {
  const Data name = order.IsList() ? order.At(0) : order;
  if (const auto* known = staging.workshop.sceneCode; known && !known->contains(name.Text())) {
    name.Fail("the game has no scene code '" + name.Text() + "'");
  }
  std::vector<std::string> args;
  const auto add = [&](const Data& word) {
    args.push_back(word.Text());
    staging.mentions.push_back(word);
  };
  for (const Data& item : order.Items()) {
    if (!item.IsMap()) {
      add(item);
      continue;
    }
    for (const Data& word : TableArguments(staging, item)) add(word);
  }
  staging.Script(frame, Op::Code, std::move(args), order);
}

// A line's subtitle without a balloon, for a voice that is not seen: `cue: key`, until the next cue or `clear`.
void Cue(Staging& staging, const Data& key, int frame) {
  staging.workshop.content.lines.Get(key);
  staging.Script(frame, Op::Cue, {key.Text()}, key);
}

// Two who each pick one of their own pair of buttons; the second pick starts the scene whose key is `key` followed by
// the words of both picks, in the order of `parts`. A text field named after a part shows its pick.
//   two-part-pick: {key: Wyl, parts: {pembrin: {grenade: Grenade, sniper: Sniper}, ellie: {crossbow: Crossbow, taser:
//   Taser}}}
void Pick(Staging& staging, const Data& order, int frame) {
  order.Allow("key parts");
  const Data key = order.Required("key"), parts = order.Required("parts");
  if (parts.Entries().size() != 2) parts.Fail("a pick has two parts");
  std::vector<std::string> args{key.Text()};
  std::vector<std::string> keys{key.Text()};
  for (const auto& [part, buttons] : parts.Entries()) {
    if (buttons.Entries().size() < 2) buttons.Fail("a part of a pick offers two buttons or more");
    args.insert(args.end(), {part.Text(), std::to_string(buttons.Entries().size())});
    std::vector<std::string> longer;
    for (const auto& [button, word] : buttons.Entries()) {
      args.insert(args.end(), {button.Text(), word.Text()});
      for (const std::string& begun : keys) longer.push_back(begun + word.Text());
    }
    keys = std::move(longer);
  }
  // Each key that two picks can make must lead to a scene.
  for (const std::string& each : keys) staging.entries.push_back(key.Made(each));
  staging.Script(frame, Op::Pick, std::move(args), order);
}

// A button that plays the clip from a label at every tap, as often as it is tapped: `replay: {button: fd, from: run}`.
void Replay(Staging& staging, const Data& order, int frame) {
  order.Allow("button from");
  const Data label = order.Required("from");
  RequireLabel(staging, label);
  staging.Script(frame, Op::Replay, {order.Required("button").Text(), label.Text()}, order);
}

// `system-pointer: hidden` hides the system's pointer until `system-pointer: shown`, or until the clip leaves the
// stage.
void Pointer(Staging& staging, const Data& order, int frame) {
  if (!order.Is("hidden") && !order.Is("shown")) order.Fail("the pointer is hidden or shown");
  staging.Script(frame, Op::Pointer, {order.Text()}, order);
}

// Stops clips below this one, each by its path of instance names: `stop-children: [ball, bg.sun]`. A clip's own stop
// does not stop them. `{heli: pasted}` stops one at a label of its own.
void StopChildren(Staging& staging, const Data& paths, int frame) {
  std::vector<std::string> args;
  for (const Data& path : paths.Items()) {
    if (!path.IsMap()) {
      args.push_back(path.Text());
      continue;
    }
    for (const auto& [child, label] : path.Entries()) args.push_back(child.Text() + "@" + label.Text());
  }
  staging.Script(frame, Op::StopChildren, std::move(args), paths);
}

using Director = void (*)(Staging&, const Data&, int);

const std::map<std::string, Director, std::less<>>& Directors() {
  static const std::map<std::string, Director, std::less<>> directors{{"stop", WhenTrue<Op::Stop>},
                                                                      {"clear", WhenTrue<Op::Clear>},
                                                                      {"fail", Fail},
                                                                      {"start", Start},
                                                                      {"play", Play},
                                                                      {"path", SetPath},
                                                                      {"unlock", Unlock},
                                                                      {"bio", SilentBio},
                                                                      {"ending", Ending},
                                                                      {"ending-code", EndingCode},
                                                                      {"next-game", WhenTrue<Op::NextGame>},
                                                                      {"keep-music", KeepMusic},
                                                                      {"stop-music", StopMusic},
                                                                      {"stop-sounds", WhenTrue<Op::Silence>},
                                                                      {"options", Options},
                                                                      {"skip", Skip},
                                                                      {"standard-buttons", Arm},
                                                                      {"disarm", Disarm},
                                                                      {"leave", WhenTrue<Op::Leave>},
                                                                      {"fail-text", OnChild<Op::FailText>},
                                                                      {"retry-button", OnChild<Op::Retry>},
                                                                      {"map-nodes", MapNodes},
                                                                      {"show-collected", ShowCollected},
                                                                      {"counter", Counter},
                                                                      {"layout-for", LayoutFor},
                                                                      {"map-refresh", WhenTrue<Op::MapRefresh>},
                                                                      {"press-gag", PressGag},
                                                                      {"own-button", OwnButton},
                                                                      {"soundtrack-panel", SoundtrackPanel},
                                                                      {"soundtrack-toggle", SoundtrackToggle},
                                                                      {"unlock-on-tap", UnlockOnTap},
                                                                      {"collect", Collect},
                                                                      {"code", Code},
                                                                      {"cue", Cue},
                                                                      {"raise-subtitle", WhenTrue<Op::RaiseSubtitle>},
                                                                      {"two-part-pick", Pick},
                                                                      {"replay", Replay},
                                                                      {"system-pointer", Pointer},
                                                                      {"stop-children", StopChildren},
                                                                      {"handed-text", OnChild<Op::HandedText>}};
  return directors;
}

}  // namespace

const std::set<std::string, std::less<>>& ButtonRoles() {
  static const std::set<std::string, std::less<>> roles{"map", "menu", "achievements", "bios"};
  return roles;
}

std::string PressOf(const Data& press) {
  if (press && !press.Is("down") && !press.Is("click")) press.Fail("a press counts on down or on click");
  return press.Text("click");
}

std::vector<std::string> WindowOf(const Data& order, int closes) {
  return {PressOf(order["press"]), Flag(order["plain"].Truth()), Flag(order["silence"].Truth()), std::to_string(closes),
          Flag(order["keep-line"].Truth())};
}

const std::set<std::string, std::less<>>& WindowKeys() {
  static const std::set<std::string, std::less<>> keys{"press", "plain", "silence", "keep-line"};
  return keys;
}

bool IsScriptKey(const Data& key) { return key.IsScalar() && Directors().contains(key.Text()); }

void DirectScript(Staging& staging, const Data& key, const Data& order, int frame) {
  Directors().at(key.Text())(staging, order, frame);
}

void AddOutcome(Staging& staging, std::vector<std::string>& args, const Data& button, const Data& outcome) {
  if (!outcome.IsScalar()) outcome.Fail("an option's outcome is a scene key, a choice label or a label of the clip");
  const bool label = staging.HasLabel(outcome.Text());
  args.insert(args.end(), {button.Text(), label ? "label" : "scene", outcome.Text()});
  if (!label) staging.entries.push_back(outcome);
}

}  // namespace pembrin::pack
