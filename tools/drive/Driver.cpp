/*
 * Plays the game with no real waiting: the clock jumps straight to whatever is due next. Execute
 * takes a command line apart, Perform carries it out, largely with the methods that C++ callers
 * use, and the answer goes back as JSON. Step, Wait and Until all advance through RunNextEvent,
 * which lets the player reach its next due time and paints if that brought a frame and painting is
 * on. The browser and the adverts are replaced by recorders, so what the game asks of them shows
 * up in the state.
 */
#include "drive/Driver.h"

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Target.h"
#include "drive/Tree.h"
#include "drive/View.h"
#include "runtime/services/AdvertService.h"
#include "runtime/services/Browser.h"

namespace pembrin {
namespace {

constexpr int MostFramesToWait = 20'000;
// Below one frame in 1000 seconds the game counts as frozen.
constexpr double FrozenBelowRate = 1e-3;

class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(std::vector<std::string>& opened) : opened_(opened) {}
  void Open(const std::string& address) override { opened_.push_back(address); }

 private:
  std::vector<std::string>& opened_;
};

class RecordingAdverts : public AdvertService {
 public:
  explicit RecordingAdverts(int& asked) : asked_(asked) {}
  void ShowInterstitial() override { ++asked_; }

 private:
  int& asked_;
};

const std::string& Word(const std::vector<std::string>& words, size_t index) {
  if (index >= words.size()) throw std::runtime_error("an argument is missing");
  return words[index];
}

template <class T>
T Number(const std::string& word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be used up, so "12x" fails. Writing the range test as a negation also
  // turns away NaN, for which the comparison is false, and the last test turns away infinity,
  // which from_chars accepts for a double.
  if (error != std::errc() || *end != '\0' || !(number >= 0) || !std::isfinite(double(number))) {
    throw std::runtime_error("not a number from 0 up: " + word);
  }
  return number;
}

bool Switch(const std::string& word) {
  if (word != "on" && word != "off") throw std::runtime_error("neither on nor off: " + word);
  return word == "on";
}

// A character code, or the character itself.
int Character(const std::string& word) {
  // "a" gives 97, while "7" is read as the code 7 and not as the digit's own code 55.
  return word.size() == 1 && !std::isdigit(uint8_t(word[0])) ? word[0] : Number<int>(word);
}

}  // namespace

Driver::Driver(Options options) : player_(MakeDevice(options), std::move(options.code)) {
  player_.Start(options.app);
  player_.Update(0);
}

Device Driver::MakeDevice(const Options& options) {
  Device device{options.applicationDirectory, options.storageDirectory};
  device.trace = [this](std::string_view line) { log_.emplace_back(line); };
  device.services.Provide<Browser>(std::make_shared<RecordingBrowser>(opened_));
  device.services.Provide<AdvertService>(std::make_shared<RecordingAdverts>(adverts_));
  // Last, so that it can replace anything set above.
  if (options.adjustDevice) options.adjustDevice(device);
  return device;
}

nlohmann::json Driver::Execute(const std::string& line) {
  std::istringstream stream(line);
  std::string command;
  stream >> command;
  // Split at white space, so no argument can hold a space.
  const Words words{std::istream_iterator<std::string>(stream), {}};
  nlohmann::json answer{{"ok", true}};
  try {
    Perform(command, words, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing a failed command had filled in is left. The log is
    // added afterwards in both cases and still tells what the game traced before the failure.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  answer["log"] = TakeLog();
  return answer;
}

void Driver::Perform(const std::string& command, const Words& words, nlohmann::json& answer) {
  if (command == "step") {
    Step(Number<int>(Word(words, 0)));
  } else if (command == "wait") {
    Wait(Number<double>(Word(words, 0)));
  } else if (command == "until") {
    Until(Word(words, 0), words.size() > 1 ? std::optional(Number<int>(words[1])) : std::nullopt);
  } else if (command == "tap" || command == "hover" || command == "press" || command == "release") {
    PerformPointer(command, words);
  } else if (command == "key") {
    player_.KeyDown(Number<int>(Word(words, 0)), words.size() > 1 ? Character(words[1]) : 0);
  } else if (command == "seed") {
    player_.random = Random(Number<uint64_t>(Word(words, 0)));
  } else if (command == "focus") {
    player_.SetActive(Switch(Word(words, 0)));
  } else if (command == "start") {
    Start(Word(words, 0));
  } else if (command == "tree") {
    answer["node"] = DescribeTree(words.empty() ? *player_.stage : Require(words[0]));
  } else if (command == "state") {
    answer.update(DescribeState());
  } else if (command == "paint") {
    SetPainting(Switch(Word(words, 0)));
  } else if (command == "shot") {
    if (!Paint().WritePng(Word(words, 0))) throw std::runtime_error("cannot write " + words[0]);
  } else {
    throw std::runtime_error("unknown command: " + command);
  }
}

void Driver::PerformPointer(const std::string& command, const Words& words) {
  // Two words are taken as coordinates, one as a target to find a reachable point on.
  const Point point =
      words.size() == 2 ? Point{Number<double>(words[0]), Number<double>(words[1])} : PointOn(Word(words, 0));
  if (command == "hover") player_.pointer.Move(point);
  if (command == "press" || command == "tap") player_.pointer.Press(point);
  if (command == "release" || command == "tap") player_.pointer.Release(point);
}

nlohmann::json Driver::DescribeState() const {
  auto sounds = nlohmann::json::array();
  for (const auto& channel : player_.sounds.Channels()) {
    sounds.push_back(
        {{"sound", channel->GetSound()->name}, {"position", channel->Position()}, {"volume", channel->Volume()}});
  }
  return {{"rate", player_.stage->frameRate},
          {"fullscreen", player_.stage->fullScreen},
          {"pointer", player_.stage->pointerVisible},
          {"volume", player_.sounds.GlobalVolume()},
          {"adverts", adverts_},
          {"opened", opened_},
          {"sounds", sounds},
          {"exited", player_.application.ExitCode().has_value()}};
}

void Driver::RunNextEvent() {
  // An event may be a timer's tick with no frame, and then there is nothing new to paint.
  const uint64_t before = player_.FrameCount();
  player_.Update(player_.NextDue());
  if (painting_ && player_.FrameCount() != before) Paint();
}

void Driver::Start(const std::string& key) {
  EpisodeMain* controller = View(player_).controller;
  if (!controller) throw std::runtime_error("no episode is on the stage");
  player_.Run([&] { controller->StartScene(key); });
}

void Driver::Step(int frames) {
  for (const uint64_t last = player_.FrameCount() + frames; player_.FrameCount() < last;) {
    // Tested before every event, as the rate can drop midway. Without this, at a rate of 1e-7 the
    // next frame would move the clock on by 1e10 ms.
    if (player_.stage->frameRate < FrozenBelowRate) throw std::runtime_error("the game is frozen in the background");
    RunNextEvent();
  }
}

void Driver::Wait(double milliseconds) {
  const double end = player_.clock.Now() + milliseconds;
  while (player_.NextDue() <= end + 1e-6) RunNextEvent();  // a frame that falls on the end counts, rounding or not
  // Moves on to the end even if nothing was due there, so short waits add up: with a frame due at
  // 41.7 ms, the first Wait(30) from 0 runs none and the second runs it.
  player_.clock.SetNow(end);
}

DisplayObject& Driver::Until(std::string_view target, std::optional<int> frame) {
  // Looks before it steps, so a target already in place costs no frame.
  for (int waited = 0;; ++waited, Step()) {
    DisplayObject* found = Find(target);
    // The frame has to match exactly; if a clip jumps over it, the wait goes on.
    if (found && (!frame || (found->AsClip() && found->AsClip()->CurrentFrame() == *frame))) return *found;
    if (waited == MostFramesToWait) throw std::runtime_error("gave up waiting for " + std::string(target));
  }
}

void Driver::Tap(Point point) {
  player_.pointer.Press(point);
  player_.pointer.Release(point);
}

Point Driver::PointOn(std::string_view target) {
  const auto point = FindTapPoint(player_, Require(target));
  if (!point) throw std::runtime_error("the pointer cannot reach " + std::string(target));
  return *point;
}

const Canvas& Driver::Paint() {
  // Made on the first paint and kept, so a run that never paints needs no canvas.
  if (!painter_) painter_.emplace(Canvas(int(Stage::StageWidth), int(Stage::StageHeight), Canvas::Solid));
  painter_->Paint(player_);
  return painter_->GetCanvas();
}

DisplayObject* Driver::Find(std::string_view target) { return FindTarget(*player_.stage, target); }

DisplayObject& Driver::Require(std::string_view target) {
  if (DisplayObject* found = Find(target)) return *found;
  throw std::runtime_error("not on the stage: " + std::string(target));
}

}  // namespace pembrin
