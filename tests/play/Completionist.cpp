/*
 * Plays choices by taps: each fail is taken and retried, the map leads back to the choice once
 * more, and the onward taps leave it. Waits for a control, a clip or a fail screen run through
 * PlayUntil, which steps the game frame by frame, lets PickUp tap collectables on every eighth
 * frame and throws after 6000 frames. TapEach thus needs no timing from its caller, only names in
 * the right order.
 */
#include "play/Completionist.h"

#include "drive/Target.h"
#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"

namespace pembrin {
namespace {

constexpr int LongestWait = 6000;
constexpr int FramesPerGlance = 8;  // what is within reach for less than this may be missed
constexpr int MapSlide = 30;

}  // namespace

void Completionist::Exhaust(const Choice& choice) {
  SCOPED_TRACE(choice.clip + " at frame " + std::to_string(choice.offered));
  for (const Fail& fail : choice.fails) {
    Reach(fail);
    TapEach(fail.onScreen);
    TapEach({retryButton});
    ExpectBackAt(choice);
  }
  // The way by the map reaches the first fail a second time, without its onScreen taps, so a
  // choice with a node and three fails adds four to failsShown.
  if (!choice.node.empty()) {
    // Timed choices have no map button, but fail screens do.
    if (!choice.fails.empty()) Reach(choice.fails.front());
    TapEach({choice.fails.empty() ? choiceMap : "map"});
    game->Step(MapSlide);
    TapEach({choice.node});
    ExpectBackAt(choice);
  }
  TapEach(choice.onward);
}

void Completionist::Reach(const Fail& fail) {
  TapEach(fail.taps);
  PlayUntil(fail.word, [this] { return !View(game->GetPlayer()).failScreens.empty(); });
  EXPECT_EQ(View(game->GetPlayer()).failScreens.front()->Property("failwordLabel"), fail.word);
  ++failsShown;
}

void Completionist::ExpectBackAt(const Choice& choice) {
  const std::string clip = "{" + choice.clip + "}";
  EXPECT_THAT(View(game->GetPlayer()).failScreens, testing::IsEmpty());
  // A retry may land anywhere from the first frame to the offered one, such as 200 to 260; a clip
  // that starts too early or too late fails here, before it is played on.
  EXPECT_THAT(Frame(clip), testing::AllOf(testing::Ge(choice.from), testing::Le(choice.offered)));
  PlayUntil("the choice", [&] { return Frame(clip) == choice.offered; });
}

void Completionist::TapEach(const Taps& taps) {
  for (const std::string& name : taps) {
    if (name.starts_with('+')) {
      int frames = std::stoi(name.substr(1));
      // For "+12" the test is false twelve times, with a step after each, and true on the
      // thirteenth call. A count of 6000 or more would outlast the wait and throw.
      PlayUntil(name, [&] { return frames-- == 0; });
    } else {
      PlayUntil(name, [&] { return TryTap(name); });
    }
  }
}

void Completionist::Await(const std::string& target) {
  PlayUntil(target, [&] { return game->Find(target) != nullptr; });
}

void Completionist::PlayUntil(const std::string& what, const std::function<bool()>& done) {
  for (int frame = 0; frame < LongestWait; ++frame) {
    // Frame 0 counts too, so even a wait that is already over makes one pick-up pass, but it steps
    // no frame.
    if (frame % FramesPerGlance == 0) PickUp();
    if (done()) return;
    game->Step();
  }
  throw std::runtime_error("waited in vain for " + what + " in " + View(game->GetPlayer()).Place());
}

bool Completionist::TryTap(const std::string& name) {
  for (const Control& control : ControlsOn(*game->GetPlayer().stage)) {
    const auto point = control.name == name ? FindTapPoint(game->GetPlayer(), *control.object) : std::nullopt;
    if (!point) continue;
    // The tap may leave this screen, so whatever is still wanted on it is taken first.
    PickUp();
    game->Tap(*point);
    return true;
  }
  return false;
}

void Completionist::PickUp() {
  std::vector<std::shared_ptr<DisplayObject>> wanted;  // held, since one tap may take another's target away
  for (const Control& control : ControlsOn(*game->GetPlayer().stage)) {
    if (Wants(*control.object)) wanted.push_back(control.object->shared_from_this());
  }
  for (const auto& object : wanted) {
    if (const auto point = FindTapPoint(game->GetPlayer(), *object)) {
      // A gag is marked only when it has a tap point; one that is covered stays wanted for a later
      // pass.
      if (gags.contains(object->name)) tapped_.insert(object->name);
      game->Tap(*point);
    }
  }
}

bool Completionist::Wants(const DisplayObject& control) const {
  if (control.Flag("bio")) return BiosMain::instance->CardState(control.Property("bio")) == BiosMain::Locked;
  if (gags.contains(control.name)) return !tapped_.contains(control.name);
  return control.name.starts_with("p_") || control.name == "pokebutt";  // paintings and error pop-ups
}

void Completionist::ExpectAllKept(const std::string& code, int achievements, int bios) {
  BootToMenu();
  EXPECT_EQ(AchMain::instance->GetCountForGame(code), achievements) << testing::PrintToString(ReadSave("ach.sav"));
  EXPECT_EQ(BiosMain::instance->GetCountForGame(code), bios) << testing::PrintToString(ReadSave("bios.sav"));
}

}  // namespace pembrin
