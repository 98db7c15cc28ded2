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

// A sign is an actor's own lettering: a text, a lettered drawing, or a still clip such as a label; a clip that plays
// times its own words. The set and its front are scenery.
bool IsSign(const Actor& actor, const Look& look) {
  return !actor.key.Text().empty() && !actor.key.Is("set") && !actor.key.Is("set-front") && !look.words.empty() &&
         (look.symbol.kind != format::Kind::Clip || look.frames == 1);
}

// For as long as each of its looks shows the same words.
void AddSigns(const Actor& actor, std::vector<Reading>& readings) {
  const auto& looks = actor.look.All();
  for (auto step = looks.begin(); step != looks.end(); ++step) {
    const int first = std::max(step->first, actor.first);
    if (!step->second || !IsSign(actor, *step->second) || first > actor.last) continue;
    auto next = std::next(step);
    while (next != looks.end() && next->second && next->second->words == step->second->words) ++next;
    const int last = std::min(next == looks.end() ? actor.last : next->first - 1, actor.last);
    readings.push_back({"sign", step->second->words, first, last, actor.key});
    step = std::prev(next);
  }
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

ClipNotes NotesOf(const Staging& staging, bool timed) {
  ClipNotes notes;
  notes.episode = staging.episode["code"].Text("");
  const double rate = staging.episode["rate"].Number(StartingRate);
  std::vector<Reading> readings;
  for (const Reading& reading : staging.readings) {
    if (reading.kind != "word") readings.push_back(reading);  // a sound word is heard, not read
  }
  // Only an episode's own clips are timed: the screens and the kit's clips stand wherever code and scenes want them.
  timed = timed && !notes.episode.empty();
  for (const Actor& actor : staging.actors) AddSigns(actor, readings);

  // The game fixes the frames of lines and their clearing; on a step that stops the clip, whatever is up stays up.
  std::set<int> lineFrames, restingFrames;
  for (const Staging::Step& step : staging.steps) {
    using enum format::Op;
    if (step.op == Cue || step.op == Clear) lineFrames.insert(step.frame);
    if (step.op == Stop || step.op == Fail || step.op == Choice || step.op == Ending) {
      restingFrames.insert(step.frame);
    }
    if (step.op != Fail || (step.args.size() > 3 && step.args[3] == "uncounted")) continue;
    Closing& closing = notes.fails.emplace_back(Closing{step.blame, step.frame, {}});
    for (const Reading& reading : readings) {
      if (reading.first <= step.frame && step.frame <= reading.last && !reading.words.empty() &&
          step.frame - reading.first <= ClosingBeatSeconds * rate &&
          (reading.kind != "sign" || ComesLate(staging, reading, step.frame))) {
        closing.texts.push_back(reading);
      }
    }
  }
  if (!timed) return notes;

  const int frames = staging.Frames();
  for (const Reading& reading : readings) {
    const int needed = int(rate * ReadingSeconds(Letters(reading.words)));
    // A line's balloon is bound by the end of its scene, and by the frames of its cue and clearing, unless they leave
    // it room enough.
    const auto fixed = lineFrames.upper_bound(reading.first);
    const bool bound = reading.kind == "say" &&
                       ((fixed != lineFrames.end() && *fixed <= reading.first + needed) || reading.last == frames);
    const bool rests = restingFrames.lower_bound(reading.first) != restingFrames.upper_bound(reading.last) ||
                       (reading.last == frames && (!staging.clip.loops || reading.first == 1));
    if (!bound && !rests && reading.last - reading.first + 1 < needed) notes.tooShort.emplace_back(reading, needed);
  }
  return notes;
}

}  // namespace pembrin::pack
