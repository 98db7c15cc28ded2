#pragma once

#include "game/episode/EpisodeMain.h"

namespace pembrin {

/// How one episode's scenes reach their controller, and what they call the standard buttons.
struct SceneStyle {
  EpisodeMain* (*controller)() = nullptr;
  // A name left empty is a button that the episode lacks.
  std::string map, menu, achievements, bios;
};

/// For `SceneStyle::controller`.
template <class Main>
EpisodeMain* ControllerOf() {
  return Main::instance.Shared().get();
}

/// A path stage to record.
struct Path {
  std::string letter;
  int stage = 0;
};

/// A frame label of the same scene.
struct Label {
  std::string name;
};

/// A button, and the scene key that it starts or the label from which it plays the scene on.
struct Option {
  Option(std::string button, std::string sceneKey) : button(std::move(button)), outcome(std::move(sceneKey)) {}
  Option(std::string button, Label label) : button(std::move(button)), outcome(std::move(label)) {}

  std::string button;
  std::variant<std::string, Label> outcome;
};

/// The ways in which timed choices differ.
struct ChoiceWindow {
  Path path = {};
  bool mouseDown = false;  ///< a press counts without waiting for its release
  bool plain = false;      ///< the options get no button looks
  bool silence = false;    ///< a press stops every sound
  int closes = 0;          ///< the frame that disarms the options; 0 leaves it to the art to take them away
  bool keepsLine = false;  ///< a press that starts a scene leaves the subtitle line as it is
};

/// One of the two parts of a pick: the text field that shows it, and its buttons with the word that each picks.
struct PickPart {
  std::string field;
  std::vector<std::pair<std::string, std::string>> buttons;
};

/// The frame on which the credits wait.
struct Credits {
  std::string next = "nextbutton";
  std::string menu = "menu";
  std::string transition = "transition";
  bool soundtrack = true;   ///< there is a `soundtrack` button, which only has looks
  std::string achievement;  ///< won on this very frame
};

/// What a fail hands to its screen.
enum class Handed { Nothing, Time };

/// Writes the frame scripts of one clip class. Every step begins with its frame; the steps of one frame run in the
/// order written, and each declares what it needs of the content. The stagings' scripts are made of these steps
/// (StagedScripts.cpp), and so is the code of scenes with state of their own:
///
///   car.On(frame, "carach", Event::Click, quieten).NeedsLabel(frame, "alarm");
class SceneScript {
 public:
  using Script = ClipScripts::Script;
  using Uses = ClipScripts::Uses;

  SceneScript(ClipScripts& scripts, SceneStyle style) : scripts_(scripts), style_(std::move(style)) {}

  /// Whatever the steps below do not cover.
  SceneScript& Do(int frame, Script script, Uses uses = {});
  /// The same with the controller; skipped while there is none.
  SceneScript& Tell(int frame, std::function<void(EpisodeMain&, Clip&)> script, Uses uses = {});

  /// Holds the content to a label that an action plays from.
  SceneScript& NeedsLabel(int frame, const std::string& label) {
    return Do(frame, [](Clip&) {}, {.labels = {label}});
  }

  // The playhead.
  SceneScript& Stop(int frame) { return Stops({frame}); }
  SceneScript& Stops(std::initializer_list<int> frames);
  SceneScript& PlayFrom(int frame, const std::string& label);
  /// Stops and leaves the display tree.
  SceneScript& Leave(int frame);

  // Subtitles.
  SceneScript& Cue(int frame, const std::string& key);
  SceneScript& Clear(int frame);
  /// Moves the line to the top of the stage, until the next clear or scene start.
  SceneScript& RaiseSubtitle(int frame);

  // Progress.
  SceneScript& SetPath(int frame, const Path& path);
  SceneScript& RecordEnding(int frame, const std::string& code);
  SceneScript& Unlock(int frame, const std::string& achievement);
  SceneScript& SilentBio(int frame, const std::string& bio);

  // Music that outlasts its scene. `key` is the sound's name unless given. It starts `startMs` in, and plays `loops`
  // times over (once for 0 or 1).
  SceneScript& StartMusic(int frame, const std::string& sound, double volume, const std::string& key = {},
                          double startMs = 0, int loops = 0);
  SceneScript& StopMusic(int frame, const std::string& key);
  SceneScript& StopAllSounds(int frame);

  // Ways out of a scene.
  /// The scene plays on beneath the fail screen until a `Stop`. With `Handed::Time`, the screen is handed the seconds
  /// since the scene's frame 1.
  SceneScript& Fail(int frame, const std::string& failword, const std::string& retryLabel = {},
                    const std::string& uniqueKey = {}, bool counted = true, Handed handed = Handed::Nothing);
  /// Stops and starts another scene.
  SceneScript& Transition(int frame, const std::string& sceneKey);
  /// Stops, lets the menu offer the next episode, and arms the credits' buttons.
  SceneScript& Ending(int frame, const Credits& credits = {});
  /// Stops and starts the next episode.
  SceneScript& NextGame(int frame);

  // Choices.
  /// Stops, arms the standard buttons, records the path and arms the options.
  SceneScript& Choice(int frame, const Path& path, const std::vector<Option>& options);
  SceneScript& Choice(int frame, const std::vector<Option>& options) { return Choice(frame, Path{}, options); }
  /// The same, with the window's `path` and `keepsLine`.
  SceneScript& Choice(int frame, const ChoiceWindow& window, const std::vector<Option>& options);
  /// Two parts, each of buttons of which one is picked; the second pick starts the scene `key` followed by both words.
  /// A pick replaces the other of its part, and shows in the part's text field.
  SceneScript& Pick(int frame, const std::string& key, const std::vector<PickPart>& parts);
  /// Arms the options while the scene plays on. The first press disarms them all; one that starts a scene empties the
  /// subtitle line.
  SceneScript& Timed(int frame, const ChoiceWindow& window, const std::vector<Option>& options);
  /// Arms options and nothing else.
  SceneScript& Options(int frame, const std::vector<Option>& options) { return Timed(frame, {}, options); }
  /// Takes their actions from options, whether or not they are still on show.
  SceneScript& Disarm(int frame, const std::vector<std::string>& buttons);
  /// A skip button: it empties the subtitle line and plays from the label, once.
  /// With `silence`, every sound stops too.
  SceneScript& Skip(int frame, const std::string& button, const std::string& label, bool silence = false);
  /// `menu` names the menu button where it is not called as usual.
  SceneScript& StandardButtons(int frame, const std::string& menu = {});

  // Single controls. An action is given the scene; arming a child again replaces its action.
  /// Gives a child the looks of a button, and an action if there is one.
  SceneScript& Button(int frame, const std::string& child, const Script& action = {});
  SceneScript& MapButton(int frame, const std::string& child);
  SceneScript& MenuButton(int frame, const std::string& child);
  SceneScript& AchievementsButton(int frame, const std::string& child);
  SceneScript& BiosButton(int frame, const std::string& child);
  /// Gives a child an action but no looks.
  SceneScript& On(int frame, const std::string& child, std::string_view event, const Script& action);
  /// A tap on the child wins an achievement.
  SceneScript& UnlockOnTap(int frame, const std::string& child, const std::string& achievement);
  /// A button that plays the clip from the label at every tap.
  SceneScript& Replay(int frame, const std::string& button, const std::string& label);
  /// Hides the system's pointer, or shows it again. One hidden shows again when the clip leaves the stage.
  SceneScript& ShowPointer(int frame, bool shown);
  /// Stops clips below this one, each named by its path of instance names (`bg2.bg.chains`). One not there is logged.
  SceneScript& StopChildren(int frame, const std::vector<std::string>& paths);

  // Whole clips.
  /// Waits on frame 1 until the child is pressed, or the key typed, and then on frame 2. `key` is a letter or digit,
  /// in either case, or none.
  SceneScript& PressGag(const std::string& child, std::string_view event = Event::Click, char key = 0);
  /// A clip that makes itself a button on its first frame, and rests on frames 2 and 10.
  SceneScript& OwnButton(const std::function<void(EpisodeMain&)>& action);
  /// Links to the tracks, such as `intro`, `credits` and `fullsoundtrack`. Their addresses are build settings, such as
  /// "hix.intro" and, since each ending has its own credits, "hix.credits-legal"; a track given as `ramp=zun.gantry`
  /// reads the setting named after the "=".
  SceneScript& SoundtrackPanel(const std::string& episodeCode, const std::string& ending,
                               const std::vector<std::string>& tracks);
  /// Opens to its last frame and goes back to "closed", tap by tap.
  SceneScript& SoundtrackToggle(int openFrame);
  /// Fills the text field of that name with a figure of the controller's.
  SceneScript& Counter(int frame, const std::string& field, const std::function<int(const EpisodeMain&)>& figure);

  // Fail screens.
  /// Sends the child to the label of the failword.
  SceneScript& FailText(int frame, const std::string& child);
  /// Plays from the label if the screen is shown for that failword.
  SceneScript& LayoutFor(int frame, const std::string& failword, const std::string& label);
  SceneScript& RetryButton(int frame, const std::string& child);
  /// Writes what the fail handed to its screen into the text field.
  SceneScript& HandedText(int frame, const std::string& field);

  // Maps.
  /// Arms the nodes of a path ("" for the places that lie on no path) that the clip shows.
  SceneScript& MapNodes(int frame, const std::string& letter);
  /// Shows the fails found and the player's place on the whole map.
  SceneScript& MapRefresh(int frame);

  // Collectibles.
  /// Makes the clip one of the episode's collection of that name. One not `counted` plays the pop-up at every tap, and
  /// is never taken.
  SceneScript& Collect(int frame, const std::string& collection, bool counted = true);
  /// Of a collection's pop-up: sends the child `name` to the label of the one collected, and `count` to the frame of
  /// the number collected.
  SceneScript& ShowCollected(int frame, const std::string& name, const std::string& count);

  /// Makes an action of something that needs the controller; while there is none, it does nothing.
  Script WithController(std::function<void(EpisodeMain&, Clip&)> action) const;

 private:
  ClipScripts& scripts_;
  SceneStyle style_;
};

/// Hands out the script writers of one episode.
class SceneKit {
 public:
  SceneKit(ClassSet& classes, SceneStyle style) : classes_(classes), style_(std::move(style)) {}

  SceneScript Scene(const std::string& clipClass) const { return {classes_.Scripts(clipClass), style_}; }

 private:
  ClassSet& classes_;
  SceneStyle style_;
};

/// Code of the game's own for a scene with state of its own, which a staging names by `code: name` or
/// `code: [name, argument, ...]` on the frame where it runs.
using SceneCode = std::function<void(SceneScript& script, int frame, const std::vector<std::string>& arguments)>;
using SceneCodeBook = std::map<std::string, SceneCode, std::less<>>;

/// The code that any episode's scenes may name: `heard-first`, `keep-as-bitmap` and `let-through`.
void AddKitCode(SceneCodeBook& book);

/// Adds the steps that the package's stagings wrote to the scripts of their clips, in the words of each clip's episode.
/// A clip of an episode without a style gets none, and a step that names code that the book lacks is logged.
void ReadStagedScripts(ClassSet& classes, const SceneCodeBook& book,
                       const std::function<std::optional<SceneStyle>(std::string_view code)>& styleOf);

/// For scripts of a scene's own. Nothing is won unless the clip is on the stage.
void UnlockAchievement(Clip& clip, const std::string& id);

/// Keeps the moment of the clip's frame 1, on a clock that halts while the game is in the background.
void KeepStartTime(SceneScript& scene);
/// The seconds since then, to the millisecond; none for a clip that did not play its frame 1.
std::optional<double> SecondsSinceFrameOne(const Clip& clip);

}  // namespace pembrin
