// The beat keys that become the clip's script: what the game does when the frame is entered.

#include <fmt/core.h>

#include "pack/stage/Directions.h"

namespace pembrin::pack {
namespace {

const std::set<std::string, std::less<>> Roles{"map", "menu", "achievements", "bios"};

std::string Flag(bool value) { return value ? "1" : "0"; }

void Stop(Staging& staging, const Data& order, int frame) {
  if (order.Truth()) staging.Script(frame, "stop", {}, order);
}

void Clear(Staging& staging, const Data& order, int frame) {
  if (order.Truth()) staging.Script(frame, "clear", {}, order);
}

// `fail: word`, `fail: [word, retry]` or `fail: {word, retry, counts}`, where `counts` is the name under which the fail
// is counted, if it is not its word.
void Fail(Staging& staging, const Data& order, int frame) {
  const Data word = order.IsMap() ? order.Required("word") : order.IsList() ? order.At(0) : order;
  const Data retry = order.IsMap() ? order["retry"] : order.IsList() ? order.At(1) : Data();
  const Data counts = order.IsMap() ? order["counts"] : Data();
  if (order.IsMap()) order.Allow("word retry counts");
  if (order.IsList() && order.Items().size() > 2) order.Fail("write a fail as [failword, retry]");
  staging.Script(frame, "fail", {word.Text(), retry.Text(""), counts.Text("")}, word);
  staging.raised.push_back(word);
  if (retry) staging.entries.push_back(retry);
}

void Start(Staging& staging, const Data& key, int frame) {
  staging.Script(frame, "start", {key.Text()}, key);
  staging.entries.push_back(key);
}

void Play(Staging& staging, const Data& label, int frame) {
  if (!staging.HasLabel(label.Text())) label.Fail("the clip has no label '" + label.Text() + "'");
  staging.Script(frame, "play", {label.Text()}, label);
}

void SetPath(Staging& staging, const Data& order, int frame) {
  if (!order.IsList() || order.Items().size() != 2 || !order.At(1).IsNumber()) {
    order.Fail("write a path stage as [letter, stage]");
  }
  staging.Script(frame, "path", {order.At(0).Text(), std::to_string(order.At(1).Whole())}, order);
}

void Unlock(Staging& staging, const Data& achievement, int frame) {
  staging.Script(frame, "unlock", {achievement.Text()}, achievement);
}

void SilentBio(Staging& staging, const Data& bio, int frame) {
  staging.workshop.content.people.Get(bio);
  staging.Script(frame, "bio", {bio.Text()}, bio);
}

// `ending: true`, or the credits' own names for their controls.
void Ending(Staging& staging, const Data& order, int frame) {
  if (!order.Truth()) return;
  const Data credits = order.IsMap() ? order : Data();
  credits.Allow("next menu transition soundtrack achievement");
  const std::string transition = credits["transition"].Text("transition");
  if (!staging.HasLabel(transition)) order.Fail("the credits have no label '" + transition + "'");
  staging.Script(frame, "ending",
                 {credits["next"].Text("nextbutton"), credits["menu"].Text("menu"), transition,
                  Flag(credits["soundtrack"].Truth(true)), credits["achievement"].Text("")},
                 order);
}

void NextGame(Staging& staging, const Data& order, int frame) {
  if (order.Truth()) staging.Script(frame, "nextgame", {}, order);
}

// Music that outlasts the scene: `keep-music: {sound, volume, as}`, stopped by a later scene under its key.
void KeepMusic(Staging& staging, const Data& order, int frame) {
  order.Allow("sound volume as");
  const Data sound = order.Required("sound");
  staging.workshop.library.AddSound(sound);
  staging.Script(frame, "music",
                 {sound.Text(), fmt::format("{}", order["volume"].Number(1)), order["as"].Text(sound.Text())}, order);
}

void StopMusic(Staging& staging, const Data& keys, int frame) {
  for (const Data& key : keys.Items()) staging.Script(frame, "stopmusic", {key.Text()}, key);
}

void StopSounds(Staging& staging, const Data& order, int frame) {
  if (order.Truth()) staging.Script(frame, "silence", {}, order);
}

// Options armed without a choice of cards, while the scene plays on: `options: {button: outcome}`. Like a timed
// choice's, they may be `plain` (no button looks), `press: down` and `silence: true`.
void Options(Staging& staging, const Data& order, int frame) {
  const Data press = order["press"];
  if (press && !press.Is("down") && !press.Is("click")) press.Fail("an option is pressed on down or on click");
  std::vector<std::string> args{press.Text("click"), Flag(order["plain"].Truth()), Flag(order["silence"].Truth()), "0"};
  for (const auto& [button, outcome] : order.Entries()) {
    if (!button.Is("press") && !button.Is("plain") && !button.Is("silence")) AddOutcome(staging, args, button, outcome);
  }
  staging.Script(frame, "timed", std::move(args), order);
}

void Skip(Staging& staging, const Data& order, int frame) {
  order.Allow("button to");
  const Data button = order.Required("button"), label = order.Required("to");
  if (!staging.HasLabel(label.Text())) label.Fail("the clip has no label '" + label.Text() + "'");
  staging.Script(frame, "skip", {button.Text(), label.Text()}, order);
}

// A standard button under a name of its own: `standard-buttons: {kez_ach: achievements}`.
void Arm(Staging& staging, const Data& order, int frame) {
  for (const auto& [child, role] : order.Entries()) {
    if (!Roles.contains(role.Text())) role.Fail("a button is armed as map, menu, achievements or bios");
    staging.Script(frame, "arm", {child.Text(), role.Text()}, child);
  }
}

void Disarm(Staging& staging, const Data& buttons, int frame) {
  std::vector<std::string> names;
  for (const Data& button : buttons.Items()) names.push_back(button.Text());
  staging.Script(frame, "disarm", std::move(names), buttons);
}

using Director = void (*)(Staging&, const Data&, int);

const std::map<std::string, Director, std::less<>>& Directors() {
  static const std::map<std::string, Director, std::less<>> directors{{"stop", Stop},
                                                                      {"clear", Clear},
                                                                      {"fail", Fail},
                                                                      {"start", Start},
                                                                      {"play", Play},
                                                                      {"path", SetPath},
                                                                      {"unlock", Unlock},
                                                                      {"bio", SilentBio},
                                                                      {"ending", Ending},
                                                                      {"next-game", NextGame},
                                                                      {"keep-music", KeepMusic},
                                                                      {"stop-music", StopMusic},
                                                                      {"stop-sounds", StopSounds},
                                                                      {"options", Options},
                                                                      {"skip", Skip},
                                                                      {"standard-buttons", Arm},
                                                                      {"disarm", Disarm}};
  return directors;
}

}  // namespace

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
