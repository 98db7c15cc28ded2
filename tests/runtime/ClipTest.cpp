/*
 * Drives clips frame by frame and compares the notes their scripts leave, in order, with the
 * expected ones. A test draws clips into `art`, hangs scripts on them by class name, then puts one
 * on the stage with Show or makes one off it with Build. Step advances the player, and TakeNotes
 * hands over the notes so far and empties the list. Complaints of the runtime, such as a missing
 * label, land in the same notes.
 */
#include "runtime/RuntimeTest.h"

namespace pembrin {
namespace {

using Clips = RuntimeTest;

TEST_F(Clips, PlayAndLoopUntilStoppedAndRunAScriptOnlyOnEnteringItsFrame) {
  const auto wheel = art.Clip("wheel", {.frames = 3}), still = art.Clip("still", {});
  const auto toggle = art.Clip("toggle", {.frames = 2, .stopped = true});
  art.Clip("cart", {.frames = 9, .placements = {{wheel}, {still}, {toggle, "toggle"}}});
  NoteFrames("cart", {2}).StopAt({2});
  NoteFrames("wheel", {1});
  NoteFrames("still", {1});

  Clip& cart = Show("cart");
  Step(6);
  // The wheel comes round to frame 1 at steps 3 and 6, even though the cart stands still from
  // frame 2 on. A clip of one frame does not enter it again, so "still1" comes once.
  EXPECT_EQ(TakeNotes(), (Notes{"wheel1", "still1", "cart2", "wheel1", "wheel1"}));
  EXPECT_EQ(cart.CurrentFrame(), 2);
  Step();
  EXPECT_EQ(cart.Child("toggle")->CurrentFrame(), 1);
}

TEST_F(Clips, PendingScriptsWaitForTheHandlerAndForEveryClipToAdvanceAndRunParentsFirst) {
  const auto leaf = art.Clip("leaf", {.frames = 5});
  const auto twig = art.Clip("twig", {.frames = 5, .placements = {{leaf, "leaf"}}});
  art.Clip("tree", {.frames = 5, .placements = {{twig, "twig"}}});
  NoteFrames("leaf", {1});
  NoteFrames("twig", {1});
  // The leaf's frame is read from the tree's script: 2 means that the deepest clip had already
  // moved on before the first script of that tick ran.
  NoteFrames("tree", {1}).At(2, [this](Clip& tree) {
    Note("sees " + std::to_string(tree.Child("twig")->Child("leaf")->CurrentFrame()));
  });

  player.Run([&] {
    const auto tree = Build("tree");
    ASSERT_TRUE(tree->Child("twig")->Child("leaf"));
    // The inner Run ends here, yet the scripts wait for the outer one, which is why "handler" is
    // noted first.
    player.Run([&] { stage.AddChild(tree); });
    Note("handler");
  });
  Step();
  EXPECT_EQ(TakeNotes(), (Notes{"handler", "tree1", "twig1", "leaf1", "sees 2"}));
}

TEST_F(Clips, AGoToRunsOnlyTheTargetsScriptBeforeItReturnsAndAStopThereBeatsItsPlay) {
  const auto prop = art.Clip("prop", {});
  art.Clip("scene", {.frames = 9, .placements = {{prop, "prop", 5}}, .labels = {{"choice", 5}}});
  // Frame 3 is skipped and must leave no note. Expect would leave one if the prop, placed from
  // frame 5 on, were not yet there when the script runs.
  NoteFrames("scene", {3, 5}).At(5, [](Clip& scene) { scene.Expect("prop"); }).StopAt({5});

  const auto scene = Build("scene");
  player.Run([&] {
    scene->GotoAndPlay("choice");
    Note("returned");
  });
  EXPECT_EQ(TakeNotes(), (Notes{"scene5", "returned"}));
  EXPECT_FALSE(scene->Playing());

  // Going to the frame where the clip already stands runs nothing for a stop, but a play runs the
  // script again.
  scene->GotoAndStop(5);
  EXPECT_EQ(TakeNotes(), Notes{});
  scene->GotoAndPlay(5);
  EXPECT_EQ(TakeNotes(), Notes{"scene5"});
}

TEST_F(Clips, AScriptsOwnGoToRunsTheTargetAfterItAndNeverGoesRoundForEver) {
  art.Clip("scene", {.frames = 9});
  NoteFrames("scene", {4, 6})
      .At(2,
          [this](Clip& scene) {
            scene.GotoAndPlay(4);
            Note("rest of 2");
          })
      .At(6, [](Clip& scene) { scene.GotoAndPlay(6); })
      .At(8, [](Clip& scene) { scene.GotoAndStop(9); })
      .At(9, [](Clip& scene) { scene.GotoAndStop(8); });

  Clip& scene = Show("scene");
  Step();
  EXPECT_EQ(scene.CurrentFrame(), 4);
  // Steps to 5, 6, 7 and 8. At 6 the script's go to its own frame does not run it twice; 8 and 9
  // send the clip back and forth until the circle is logged.
  Step(4);
  EXPECT_EQ(TakeNotes(), (Notes{"rest of 2", "scene4", "scene6", "the scripts of scene go round in a circle"}));
}

TEST_F(Clips, APlacedClipWiresItselfBeforeItIsMovedButANewSceneEnteredAtALabelSkipsItsFirstScript) {
  const auto button = art.Clip("button", {.frames = 4});
  art.Clip("scene", {.frames = 9, .placements = {{button, "button"}}});
  NoteFrames("button", {1}).At(1, [](Clip& self) { self.GotoAndStop(2); });
  NoteFrames("scene", {1}).At(7, [](Clip& scene) { scene.Child("button")->GotoAndPlay(3); });

  const auto scene = Build("scene");
  // The button's first script stops it at 2 before the scene's script sends it to 3 and plays it.
  // The other way round it would end at 2, stopped.
  scene->GotoAndStop(7);
  EXPECT_EQ(TakeNotes(), Notes{"button1"});
  EXPECT_EQ(scene->Child("button")->CurrentFrame(), 3);
  EXPECT_TRUE(scene->Child("button")->Playing());
}

TEST_F(Clips, AChildIsTheSameObjectJustAsLongAsItsPlacementSpansEveryMove) {
  const auto prop = art.Clip("prop", {.frames = 9});
  art.Clip("scene", {.frames = 9, .placements = {{prop, "cart", 1, 5, {0, 0}, Point{80, 40}}, {prop, "cart", 7}}});
  Clip& scene = Show("scene");
  // Held here so that the object outlives its removal and a later clip can't be given the same
  // address, which would spoil the comparison by pointer.
  const auto cart = scene.Child("cart")->Shared<Clip>();
  cart->SetAlpha(0.5);
  Step(3);
  scene.GotoAndStop(2);
  EXPECT_EQ(scene.Child("cart"), cart.get());
  EXPECT_EQ(cart->CurrentFrame(), 4);
  // Frame 2 is one of the four moves from 1 to 5, so a quarter of 80, while the cart's own frame
  // and alpha stay as they were.
  EXPECT_EQ(cart->GetPose().position.x, 20);
  EXPECT_EQ(cart->GetPose().alpha, 0.5);

  scene.GotoAndStop(6);
  EXPECT_EQ(scene.Child("cart"), nullptr);
  scene.GotoAndStop(2);
  EXPECT_NE(scene.Child("cart"), cart.get());
  EXPECT_EQ(scene.Child("cart")->GetPose().alpha, 1);
}

TEST_F(Clips, TheTimelineRespectsWhatCodeHasRemovedReorderedAndAdded) {
  const auto prop = art.Clip("prop", {});
  art.Clip("scene", {.frames = 9,
                     .placements = {{prop, "raised", 1, 3},
                                    {prop, "removed"},
                                    {prop, "late", 2},
                                    {prop, "plain"},
                                    {{}, "camera"},
                                    {.symbol = prop, .name = "grouped", .last = 3, .group = 4}}});
  Clip& scene = Show("scene");
  const auto names = [&] {
    Notes found;
    for (const auto& child : scene.Children()) found.push_back(child->name);
    return found;
  };
  scene.Child("removed")->RemoveFromParent();
  scene.SetChildIndex(*scene.Child("raised"), 9);
  scene.AddChild(scene.Child("grouped")->Shared<Clip>());
  scene.AddChild(Build("prop"));
  Step();
  EXPECT_EQ(names(), (Notes{"late", "plain", "camera", "raised", "grouped", ""}));
  // Frame 4 is past the last frame of "raised" and "grouped", so the timeline takes them away
  // wherever code has put them; the unnamed clip was added by code and stays.
  Step(2);
  EXPECT_EQ(names(), (Notes{"late", "plain", "camera", ""}));
}

TEST_F(Clips, OffTheStageAClipRunsItsPendingScriptButStandsStillAndARemovedOneRunsNothing) {
  const auto extra = art.Clip("extra", {.frames = 5});
  art.Clip("scene", {.frames = 5, .placements = {{extra}}});
  NoteFrames("extra", {1, 2});
  classes.Scripts("scene").At(2, [](Clip& scene) { scene.RemoveFromParent(); });

  const auto aside = Build("scene");
  Step(2);
  EXPECT_EQ(aside->CurrentFrame(), 1);
  EXPECT_EQ(TakeNotes(), Notes{"extra1"});

  Show("scene");
  // The scene's script runs before its child's and takes both off the stage, so "extra2" is not
  // noted.
  Step();
  EXPECT_EQ(TakeNotes(), Notes{"extra1"});
}

TEST_F(Clips, AScriptMayEmptyTheStageAndGoOnAndOnlyWhatCodeHoldsOutlivesIt) {
  const auto prop = art.Clip("prop", {});
  art.Clip("scene", {.frames = 5, .placements = {{prop, "prop"}}});
  art.Clip("next", {.frames = 5});
  std::weak_ptr<DisplayObject> dropped;
  classes.Scripts("scene").At(2, [&](Clip&) {
    stage.RemoveAllChildren();
    stage.AddChild(Build("next"));
    // The clip is off the stage but must live until its own script has returned.
    EXPECT_FALSE(dropped.expired());
  });
  Clip& scene = Show("scene");
  dropped = scene.weak_from_this();
  const auto held = scene.Child("prop")->Shared<Clip>();
  // The listener is tied to the scene through `dropped`: once that has expired, the second key
  // press calls nothing.
  stage.On(Event::KeyDown, "scene", dropped, [this] { Note("key"); });

  player.KeyDown('A', 'a');
  Step();
  player.KeyDown('A', 'a');
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(held->Parent(), nullptr);
  EXPECT_EQ(stage.Child("")->CurrentFrame(), 1) << "a clip built during a tick shows its first frame";
  EXPECT_EQ(TakeNotes(), Notes{"key"});
}

TEST_F(Clips, ListenersAreReplacedByKeyRunInOrderAndCanBeRemovedDuringDispatch) {
  stage.On(Event::Activate, "a", [this] { Note("old a"); });
  stage.On(Event::Activate, "b", [this] {
    stage.Off(Event::Activate, "b");
    stage.Off(Event::Activate, "c");
    Note("b");
  });
  stage.On(Event::Activate, "c", [this] { Note("c"); });
  // A second listener under "a" takes the place of the first, and its turn ahead of "b".
  stage.On(Event::Activate, "a", [this] { Note("a"); });
  player.SetActive(true);
  player.SetActive(true);
  EXPECT_EQ(TakeNotes(), (Notes{"a", "b", "a"}));
  EXPECT_TRUE(stage.HasListener(Event::Activate));
  stage.Off(Event::Activate, "a");
  EXPECT_FALSE(stage.HasListener(Event::Activate));
}

TEST_F(Clips, AStepByLabelRunsOnItsFrameAfterThoseByNumberAndOneByAMissingLabelIsLoggedAndDropped) {
  art.Clip("scene", {.frames = 4, .labels = {{"rest", 3}}});
  classes.Scripts("scene")
      .At("rest", [this](Clip&) { Note("by label"); })
      .At(3, [this](Clip&) { Note("by number"); })
      .StopAt({"rest"})
      .At("nowhere", [this](Clip&) { Note("never"); });

  Clip& scene = Show("scene");
  Step(4);
  EXPECT_EQ(scene.CurrentFrame(), 3);
  EXPECT_EQ(TakeNotes(), (Notes{"couldn't find the label nowhere for the scripts of scene", "by number", "by label"}));
}

TEST_F(Clips, AMissingLabelFrameChildOrClassIsLoggedAndSkipped) {
  art.Clip("scene", {.frames = 3});
  Clip& scene = Show("scene");
  scene.GotoAndStop("nowhere");
  // Frames count from 1, so 0 and 4 lie just outside the three, and a refused stop leaves the clip
  // playing.
  scene.GotoAndStop(0);
  scene.GotoAndStop(4);
  EXPECT_EQ(scene.Expect("nobody"), nullptr);
  stage.AddChild(Build("nothing"));
  EXPECT_TRUE(scene.Playing());
  EXPECT_EQ(stage.ChildCount(), 1);
  EXPECT_EQ(TakeNotes(), (Notes{"couldn't go to nowhere", "couldn't go to 0", "couldn't go to 4",
                                "couldn't find nobody in scene", "couldn't find the class nothing"}));
}

}  // namespace
}  // namespace pembrin
