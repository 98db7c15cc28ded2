/*
 * Checks how presses and releases on the stage become events, and how key symbols become key
 * codes. A pointer test shows its clips and has them named before it calls Listen, which hooks
 * handlers only to named objects already on the stage. Drag and Tap then drive the pointer, and
 * the handlers write lines that are compared in order. Taking the notes empties them, so an
 * expectation covers just its own gesture.
 */
#include <SDL2/SDL_keycode.h>

#include "host/Input.h"
#include "runtime/RuntimeTest.h"

namespace pembrin {
namespace {

class Taps : public RuntimeTest {
 protected:
  void Listen(std::string_view type) {
    Container::Walk(stage, [&](DisplayObject& object) {
      if (!object.name.empty()) object.On(type, "note", [&](Event& event) { Note(event.type + " " + object.name); });
    });
  }
  Notes Drag(Point from, Point to) {
    player.pointer.Press(from);
    player.pointer.Release(to);
    return TakeNotes();
  }
  Notes Tap(Point point) { return Drag(point, point); }

  /// A box, 200 wide, whose right half is covered by the clip "lid" inside it.
  Clip& ShowBox() {
    // The lid's panel is fully transparent, yet taps on it have to find the lid.
    const auto lid = art.Clip("", {.placements = {{art.Panel({100, 0, 100, 100}, 0, 0)}}});
    art.Clip("box", {.placements = {{art.Panel({0, 0, 200, 100})}, {lid, "lid"}}});
    Clip& box = Show("box");
    box.name = "box";
    return box;
  }
};

TEST_F(Taps, TheTopmostVisibleShapeIsHitWhereItHasPaintAndBlocksWithoutAHandler) {
  const auto floor = art.Clip("", {.placements = {{art.Panel({0, 0, 400, 100})}}});
  const auto disc =
      art.Clip("", {.placements = {{art.Drawing({0, 0, 100, 100}, R"(<circle cx="50" cy="50" r="50"/>)")}}});
  art.Clip("scene", {.placements = {{floor, "floor"},
                                    {disc, "disc"},
                                    {art.Panel({100, 0, 100, 100}, 0, 0)},
                                    {.symbol = disc, .name = "ghost", .at = {200, 0}, .touchable = false}}});
  Clip& disk = *Show("scene").Child("disc");
  Listen(Event::Click);

  EXPECT_EQ(Tap({50, 50}), Notes{"click disc"});
  // This point lies about 64 from the disc's centre, beyond its radius of 50, so the tap falls
  // through an unpainted corner of the drawing.
  EXPECT_EQ(Tap({5, 5}), Notes{"click floor"});
  // The transparent panel has no name and so no handler, but it still keeps the tap from the
  // floor.
  EXPECT_EQ(Tap({150, 50}), Notes{});
  EXPECT_EQ(Tap({250, 50}), Notes{"click floor"});
  disk.mask = Mask{{0, 0, 50, 100}};
  EXPECT_EQ(Tap({40, 50}), Notes{"click disc"});
  EXPECT_EQ(Tap({60, 50}), Notes{"click floor"});
  disk.visible = false;
  EXPECT_EQ(Tap({40, 50}), Notes{"click floor"});
}

TEST_F(Taps, EventsBubbleAndPassThroughWhatIsSwitchedOff) {
  Clip& box = ShowBox();
  Listen(Event::Click);
  box.mouseEnabled = false;
  EXPECT_EQ(Tap({50, 50}), Notes{});
  EXPECT_EQ(Tap({150, 50}), (Notes{"click lid", "click box"}));
  box.mouseChildren = false;
  EXPECT_EQ(Tap({150, 50}), Notes{});
  box.mouseEnabled = true;
  EXPECT_EQ(Tap({150, 50}), Notes{"click box"});
}

TEST_F(Taps, AClickGoesToTheDeepestClipOnTheStageThatHeldPressAndRelease) {
  Clip& box = ShowBox();
  Listen(Event::Click);
  EXPECT_EQ(Drag({50, 50}, {150, 50}), Notes{"click box"});
  EXPECT_EQ(Drag({150, 50}, {350, 50}), Notes{});
  // The release lands on the lid and bubbles to the box, whose handler takes both off the stage
  // before the click would be sent.
  box.On(Event::MouseUp, "leave", [&] { box.RemoveFromParent(); });
  EXPECT_EQ(Tap({150, 50}), Notes{});
}

TEST_F(Taps, ATouchRollsOverAWholeSubtreeUntilTheNextTouchElsewhere) {
  ShowBox();
  Listen(Event::RollOver);
  Listen(Event::RollOut);
  // The outer clip is told first. Lifting the touch brings no rollOut, not even after some frames;
  // that waits for the next touch.
  EXPECT_EQ(Tap({150, 50}), (Notes{"rollOver box", "rollOver lid"}));
  Step(3);
  EXPECT_EQ(Tap({50, 50}), Notes{"rollOut lid"});
  EXPECT_EQ(Tap({350, 50}), Notes{"rollOut box"});
}

TEST_F(Taps, APlainButtonShowsItsThreeLooksAndItsClickSurvivesThem) {
  const auto face = art.Panel({0, 0, 100, 100});
  // The face is placed anew for each frame, so a press that moves the button from frame 1 to 3
  // replaces the very shape it hit.
  art.Clip("button", {.frames = 3, .placements = {{face, "", 1, 1}, {face, "", 2, 2}, {face, "", 3}}, .button = true});
  Clip& button = Show("button");
  button.name = "button";
  Listen(Event::Click);
  Step();
  EXPECT_EQ(button.CurrentFrame(), 1);
  player.pointer.Press({50, 50});
  EXPECT_EQ(button.CurrentFrame(), 3);
  player.pointer.Release({50, 50});
  EXPECT_EQ(button.CurrentFrame(), 2);
  EXPECT_EQ(TakeNotes(), Notes{"click button"});
  player.pointer.Leave();
  EXPECT_EQ(button.CurrentFrame(), 1);
}

TEST(Keys, OnlyTheDevicesOwnHomeAndBackKeysGetTheirCodes) {
  // SDL names letters by their lowercase character, so 'f' has to become 'F'. Symbols without a
  // code, the ordinary Home key among them, give 0.
  for (const auto& [symbol, code] : std::map<int, int>{{SDLK_AC_HOME, KeyCode::Home},
                                                       {SDLK_AC_BACK, KeyCode::Back},
                                                       {SDLK_HOME, 0},
                                                       {SDLK_DOLLAR, 0},
                                                       {SDLK_LEFT, KeyCode::Left},
                                                       {SDLK_f, 'F'},
                                                       {SDLK_7, '7'},
                                                       {SDLK_SPACE, ' '}}) {
    EXPECT_EQ(KeyCodeOf(symbol), code) << symbol;
  }
}

}  // namespace
}  // namespace pembrin
