/*
 * Plays the game at random in a temporary storage folder and reports how far it came.
 * PlayAndReport drives the monkey and samples memory on the way; a std::runtime_error from it ends
 * the run with the monkey's last actions, the seed and the place, and exit code 1.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "monkey/Monkey.h"
#include "support/TemporaryFolder.h"

namespace pembrin {
namespace {

constexpr int MemorySamples = 10;

// Waiting for the disk would take most of the run.
class UnflushedFiles : public FileLayer {
  // Reports success without touching the disk.
  bool Flush(int) override { return true; }
};

// The second field of statm counts resident pages. The product is taken before the shift: 25,600
// pages of 4,096 bytes give 100. The result stays 0 if the file can't be read.
long ResidentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

void PlayAndReport(Monkey& monkey, int frames) {
  std::vector<long> megabytes;
  // With 25,000 frames the samples fall at 2,500, 5,000 and so on, or a little later, since one
  // act may pass several frames. The 64-bit product keeps a large frame count from overflowing.
  for (int sample = 1; sample <= MemorySamples; ++sample) {
    while (monkey.Frames() < int64_t(frames) * sample / MemorySamples) monkey.Act();
    megabytes.push_back(ResidentMegabytes());
  }
  const Referee& referee = monkey.GetReferee();
  fmt::print("{} frames, {} plays of {} scenes, {} different fails, {} rests that lead on\n", monkey.Frames(),
             referee.Plays(), referee.Scenes().size(), referee.Fails().size(), monkey.RestsProved());
  fmt::print("never played as a scene: {}\n", fmt::join(referee.Unplayed(), " "));
  fmt::print("resident memory after each tenth, in MB: {}\n", fmt::join(megabytes, " "));
}

}  // namespace
}  // namespace pembrin

int main(int argc, char** argv) {
  using namespace pembrin;
  CLI::App app("Plays Pembrin at random, and fails if the game ever gets stuck or complains");
  uint64_t seed = 1;
  int frames = 25'000;
  bool paint = false, endings = false;
  app.add_option("--seed", seed, "The same seed plays the same game");
  app.add_option("--frames", frames, "How long to play");
  app.add_flag("--paint", paint, "Paint every frame");
  app.add_flag("--endings", endings, "Start from a save that holds the code of every ending");
  CLI11_PARSE(app, argc, argv);

  // Said first, since a crash leaves no time to say it.
  fmt::print("pembrin-monkey --seed {} --frames {}{}{}\n", seed, frames, paint ? " --paint" : "",
             endings ? " --endings" : "");
  // Output to a pipe or a file is buffered, and a crash would lose what is still in the buffer.
  std::fflush(stdout);

  // Declared before the monkey, so that it is destroyed after it and the folder outlasts the game.
  const TemporaryFolder storage;
  Driver::Options options{.storageDirectory = storage.path};
  options.adjustDevice = [](Device& device) { device.files = std::make_shared<UnflushedFiles>(); };
  Monkey monkey(std::move(options), seed, paint, endings);
  if (endings) fmt::print("kept endings: {}\n", fmt::join(monkey.KeptEndings(), " "));
  try {
    PlayAndReport(monkey, frames);
  } catch (const std::runtime_error& fault) {
    fmt::print("{}\nseed {} fails after {} frames, in {}: {}\n", fmt::join(monkey.Diary(), "\n"), seed, monkey.Frames(),
               monkey.Look().Place(), fault.what());
    return 1;
  }
}
