#include "studio/Synthesiser.h"

#include <cstring>
#include <regex>
#include <sstream>
#include <vector>

#include "studio/Process.h"

namespace pembrin::studio {
namespace {

namespace fs = std::filesystem;

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// A `synth` without a length never ends, so every chain is cut off here.
constexpr const char* LongestLayerSeconds = "30";

Samples ReadSamples(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  Samples sound(bytes.size() / sizeof(float));
  if (!sound.empty()) std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(float));
  return sound;
}

/// The start of a repeatable sox command that reads `input`, by way of `file`, or reads nothing if it is empty.
std::vector<std::string> SoxReading(const Samples& input, const fs::path& file) {
  WriteFile(file, {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});
  return {"sox", "-R", "-V1", "-r", std::to_string(SampleRate), "-c", "1", input.empty() ? "-n" : file.string()};
}

}  // namespace

std::string Synthesiser::Compile(const std::string& score) const {
  WriteFile(scratch_ / "score.abc", score);
  fs::remove(scratch_ / "score.mid");
  const std::string printed =
      RunProgram({"abc2midi", scratch_ / "score.abc", "-o", scratch_ / "score.mid"}, scratch_ / "log");
  static const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*))");
  if (std::smatch match; std::regex_search(printed, match, complaint)) {
    throw ScoreError(match[1].matched ? std::stoi(match[1]) : 1, match[2]);
  }
  if (!fs::exists(scratch_ / "score.mid")) throw ScoreError(1, "there is no tune here");
  return ReadFile(scratch_ / "score.mid");
}

Samples Synthesiser::Play(const std::string& midi) const {
  // Left to itself, fluidsynth would quietly take some other sound font.
  if (!fs::exists(SoundFont)) throw std::runtime_error(std::string("the sound font is missing: ") + SoundFont);
  WriteFile(scratch_ / "play.mid", midi);
  RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float",
              "-F", scratch_ / "stereo.f32", SoundFont, scratch_ / "play.mid"},
             scratch_ / "log");
  const Samples stereo = ReadSamples(scratch_ / "stereo.f32");
  Samples mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mono;
}

Samples Synthesiser::Process(const Samples& input, const std::string& chain) const {
  fs::remove(scratch_ / "out.f32");
  std::vector<std::string> command = SoxReading(input, scratch_ / "in.f32");
  command.insert(command.end(), {"-r", std::to_string(SampleRate), "-c", "1", scratch_ / "out.f32"});
  // With an effect in front of it, sox cannot take a misspelt first word for the name of a file.
  command.insert(command.end(), {"vol", "1"});
  std::istringstream words(chain);
  for (std::string word; words >> word;) command.push_back(word);
  command.insert(command.end(), {"trim", "0", LongestLayerSeconds});
  RunProgram(std::move(command), scratch_ / "log");
  return ReadSamples(scratch_ / "out.f32");
}

void Synthesiser::Encode(const Samples& sound, int quality, const fs::path& file) const {
  std::vector<std::string> command = SoxReading(sound, scratch_ / "in.f32");
  command.insert(command.end(), {"-C", std::to_string(quality), "--comment", "", fs::absolute(file)});
  RunProgram(std::move(command), scratch_ / "log");
}

}  // namespace pembrin::studio
