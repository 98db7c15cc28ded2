#include "pack/check/Notes.h"

#include "pack/stage/Staging.h"

namespace pembrin::pack {
namespace {

constexpr double FirstSecond = 1, LettersASecond = 15;
constexpr double ClosingBeatSeconds = 5;  // what came on so long before the fail, and is still up, closes it
constexpr double StartingRate = 24;       // frames a second of an episode that names none

// Letters, not bytes: a dash or a quotation mark is one of them.
size_t Letters(const std::string& words) {
  return size_t(std::ranges::count_if(words, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

constexpr double SmallestLetters = 8;  // on the stage: anything smaller is a texture, not words

// A sign is an actor's own lettering: a text, a lettered drawing, or a still clip such as a label. A clip that plays
// times its own words, but they are still up in the picture. The set and its front are scenery.
bool IsLettering(const Actor& actor, const Look& look) {
  return !actor.key.Text().empty() && !actor.key.Is("set") && !actor.key.Is("set-front") && !look.words.empty();
}
bool Plays(const Look& look) { return look.symbol.kind == format::Kind::Clip && look.frames > 1; }

// Whether its lettering stands large enough on the stage to be read on a frame.
bool Legible(Staging& staging, const Actor& actor, int frame) {
  const Look& look = actor.LookAt(frame);
  if (look.letterSize <= 0) return true;
  const Matrix matrix = staging.ToScreen(actor, frame) * staging.MatrixOf(actor, frame);
  return look.letterSize * look.scale * std::hypot(matrix.c, matrix.d) >= SmallestLetters;
}

// For as long as it shows the same words, if they can be read at some time in that while; a playing clip's as a
// "clip", which is never timed by itself.
void AddSigns(Staging& staging, const Actor& actor, std::vector<Reading>& readings) {
  const auto words = [&](int frame) {
    const Look& look = actor.LookAt(frame);
    return IsLettering(actor, look) ? look.words : "";
  };
  const auto plays = [&](int frame) { return Plays(actor.LookAt(frame)); };
  for (int first = actor.first, last = first; first <= actor.last; first = last + 1) {
    last = first;
    while (last < actor.last && words(last + 1) == words(first) && plays(last + 1) == plays(first)) ++last;
    if (words(first).empty()) continue;
    bool legible = false;
    for (int frame = first; frame <= last && !legible; ++frame) legible = Legible(staging, actor, frame);
    if (legible) readings.push_back({plays(first) ? "clip" : "sign", words(first), first, last, actor.key});
  }
}

// The showings of the same words that follow one another without a break, as one: lettering handed from one holder to
// another is read all the while. Gives each showing the frames of its run.
std::vector<std::pair<int, int>> RunsOf(const std::vector<Reading>& readings) {
  std::vector<std::pair<int, int>> runs(readings.size());
  std::map<std::string, std::vector<size_t>> byWords;
  for (size_t index = 0; index < readings.size(); ++index) byWords[readings[index].words].push_back(index);
  for (auto& [words, showings] : byWords) {
    std::ranges::sort(showings, {}, [&](size_t index) { return readings[index].first; });
    for (size_t from = 0; from < showings.size();) {
      size_t to = from + 1;
      int last = readings[showings[from]].last;
      while (to < showings.size() && readings[showings[to]].first <= last + 1) {
        last = std::max(last, readings[showings[to++]].last);
      }
      for (size_t each = from; each < to; ++each) runs[showings[each]] = {readings[showings[from]].first, last};
      from = to;
    }
  }
  return runs;
}

// Set dressing comes on with its set, and what people carry about comes with them: a sign closes a fail only if it
// came on later, or is stuck on somebody.
bool ComesLate(const Staging& staging, const Reading& sign, int frame) {
  const auto cut = staging.cuts.upper_bound(sign.first);
  if (sign.first > (cut == staging.cuts.begin() ? 1 : *std::prev(cut))) return true;
  for (const Actor& actor : staging.actors) {
    if (!actor.key.Is(sign.blame.Text()) || !actor.IsOn(frame)) continue;
    const auto [carrier, joint] = actor.mount.At(frame);
    const bool held = joint == Puppet::Joint::Hand || joint == Puppet::Joint::FarHand;
    if (carrier && carrier->LookAt(frame).puppet && !held) return true;
  }
  return false;
}

}  // namespace

double ReadingSeconds(size_t letters) { return FirstSecond + double(letters) / LettersASecond; }

ClipNotes NotesOf(Staging& staging, bool timed) {
  ClipNotes notes;
  notes.episode = staging.episode["code"].Text("");
  const double rate = staging.episode["rate"].Number(StartingRate);
  std::vector<Reading> readings;
  for (const Reading& reading : staging.readings) {
    if (reading.kind != "word") readings.push_back(reading);  // a sound word is heard, not read
  }
  // Only an episode's own clips are timed: the screens and the kit's clips stand wherever code and scenes want them.
  timed = timed && !notes.episode.empty();
  for (const Actor& actor : staging.actors) AddSigns(staging, actor, readings);

  // The game fixes the frames of lines and their clearing; on a step that stops the clip, whatever is up stays up.
  std::set<int> lineFrames, restingFrames;
  for (const Staging::Step& step : staging.steps) {
    using enum format::Op;
    if (step.op == Cue || step.op == Clear) lineFrames.insert(step.frame);
    if (step.op == Stop || step.op == Fail || step.op == Choice || step.op == Ending) {
      restingFrames.insert(step.frame);
    }
    // A toggle rests closed on frame 1 and open on its frame, tap by tap.
    if (step.op == SoundtrackToggle) restingFrames.insert({1, std::stoi(step.args.at(0))});
    if (step.op != Fail || (step.args.size() > 3 && step.args[3] == "uncounted")) continue;
    Closing& closing = notes.fails.emplace_back(Closing{step.blame, step.frame, {}});
    for (const Reading& reading : readings) {
      if (reading.first <= step.frame && step.frame <= reading.last && !reading.words.empty() &&
          reading.kind != "clip" && step.frame - reading.first <= ClosingBeatSeconds * rate &&
          (reading.kind != "sign" || ComesLate(staging, reading, step.frame))) {
        closing.texts.push_back(reading);
      }
    }
  }
  if (!timed) return notes;

  const int frames = staging.Frames();
  const auto runs = RunsOf(readings);
  std::map<std::string, int> readBy;  // the words by the end of their first run that was up long enough
  for (size_t index = 0; index < readings.size(); ++index) {
    const Reading& reading = readings[index];
    const int needed = int(rate * ReadingSeconds(Letters(reading.words)));
    const auto [runFirst, runLast] = runs[index];
    if (runLast - runFirst + 1 < needed) continue;
    const auto [read, isNew] = readBy.try_emplace(reading.words, runLast);
    read->second = std::min(read->second, runLast);
  }
  for (size_t index = 0; index < readings.size(); ++index) {
    const Reading& reading = readings[index];
    const int needed = int(rate * ReadingSeconds(Letters(reading.words)));
    // A line's balloon is bound by the end of its scene, and by the frames of its cue and clearing, unless they leave
    // it room enough.
    const auto fixed = lineFrames.upper_bound(reading.first);
    const bool bound = reading.kind == "say" &&
                       ((fixed != lineFrames.end() && *fixed <= reading.first + needed) || reading.last == frames);
    const bool rests = restingFrames.lower_bound(reading.first) != restingFrames.upper_bound(reading.last) ||
                       (reading.last == frames && (!staging.clip.loops || reading.first == 1));
    // Words up long enough, in this showing's run or before it, have been read.
    const auto read = readBy.find(reading.words);
    const bool alreadyRead = read != readBy.end() && read->second <= runs[index].second;
    if (reading.kind != "clip" && !bound && !rests && !alreadyRead) {
      notes.tooShort.emplace_back(reading, needed);
    }
  }
  return notes;
}

}  // namespace pembrin::pack
