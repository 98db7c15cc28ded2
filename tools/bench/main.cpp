/*
 * Measures the game's speed and prints it against fixed targets. The program runs a Tour in this
 * process, then starts itself five more times with a hidden flag to time the start-up, and hands
 * both results to Report. Several figures are divided by the yardstick, a reference drawing timed
 * on the same machine, so that their targets can hold on slow and fast machines alike. A missed
 * target is printed and does not change the exit code, while an exception ends the run with 1.
 */
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>

#include "bench/Tour.h"

namespace pembrin {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double MedianTime(int runs, const std::function<double()>& now, const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const double start = now();
    work();
    times.push_back(now() - start);
  }
  std::ranges::sort(times);
  // With 9 runs this is the fifth shortest time, so a single disturbed run does not count.
  return times[times.size() / 2];
}

// librsvg drawing a backdrop and six puppets once.
double Yardstick(const std::function<double()>& now) {
  const auto path = ApplicationDirectoryOfThisProgram().parent_path() / "yardstick.svg";
  const std::unique_ptr<RsvgHandle, void (*)(void*)> crowd(rsvg_handle_new_from_file(path.c_str(), nullptr),
                                                           g_object_unref);
  if (!crowd) throw std::runtime_error("cannot read " + path.string());
  const Canvas canvas(int(Stage::StageWidth), int(Stage::StageHeight), Canvas::Solid);
  const RsvgRectangle viewport{0, 0, Stage::StageWidth, Stage::StageHeight};
  // The file is parsed once beforehand, so only the drawing is timed.
  return MedianTime(9, now, [&] { rsvg_handle_render_document(crowd.get(), Pen(canvas), &viewport, nullptr); });
}

// A new process of this program, as far as its first painted frame and its exit.
void StartAnother() {
  std::string program = "/proc/self/exe", flag = "--first-frame";
  char* arguments[] = {program.data(), flag.data(), nullptr};
  pid_t child = 0;
  // Stays 1 if the spawn fails, so one check covers that as well as a child that ends badly.
  int status = 1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("the game did not start");
}

void Report(std::vector<Tour::Frame> frames, double startUp, int worstCount) {
  // Yardsticks to a thousandth, so that a figure near its target reads as it is.
  const auto row = [](const char* what, double figure, double target, const char* unit) {
    fmt::print("{:<34}{:8.{}f} {:<10}  target {:5.1f}  {}\n", what, figure, unit[0] == 'y' ? 3 : 2, unit, target,
               figure <= target ? "met" : "MISSED");
  };
  const auto percentile = [&](size_t rank, auto figure) {
    std::ranges::sort(frames, {}, figure);
    // With 1000 frames the 99th percentile is the frame at index 990. The sorting here is why
    // Report takes the frames by value.
    return std::invoke(figure, frames[frames.size() * rank / 100]);
  };
  const double yardstick = percentile(50, &Tour::Frame::yardstick);
  // Judged by the share of its period: 20 ms is 0.6 of a frame at 30 a second but 0.48 at 24.
  const auto worst = std::ranges::max(frames, {}, [](const auto& frame) { return frame.milliseconds / frame.period; });
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("{:<34}{:8.2f} ms\n{:<34}{:8}\n", "median yardstick", yardstick, "frames played", frames.size());
  row("median frame", percentile(50, &Tour::Frame::Yardsticks), 0.1, "yardsticks");
  row("99th percentile", percentile(99, &Tour::Frame::Yardsticks), 1, "yardsticks");
  row("worst frame", worst.milliseconds, worst.period / 2, "ms");
  row("start to the first title frame", startUp / yardstick, 100, "yardsticks");
  // Linux gives the peak in kilobytes.
  row("most resident memory", double(usage.ru_maxrss) / 1024, 150, "MB");

  std::ranges::sort(frames, {}, &Tour::Frame::milliseconds);
  std::map<std::string, int> slow;
  for (const auto& frame : frames) slow[frame.place] += frame.Yardsticks() > 1;
  fmt::print("\nThe places with the slowest frames, and how many of theirs took over a yardstick:\n");
  for (auto frame = frames.rbegin(); frame != frames.rend() && worstCount > 0; ++frame) {
    // Taking the place out of the map lists it once, at its slowest frame; later frames of it find
    // nothing.
    const auto count = slow.extract(frame->place);
    if (!count) continue;
    fmt::print("{:8.2f} ms {:5}  {}, frame {}\n", frame->milliseconds, count.mapped(), frame->place, frame->number);
    --worstCount;
  }
}

}  // namespace
}  // namespace pembrin

int main(int argc, char** argv) {
  using namespace pembrin;
  CLI::App app("Plays every scene with painting on one core, and holds the times against a yardstick");
  std::string filter;
  bool firstFrame = false, processorTime = false;
  int worstCount = 8;
  app.add_option("--only", filter, "Only the scenes whose class name holds this");
  app.add_option("--worst", worstCount, "How many slow places to list");
  app.add_flag("--processor-time", processorTime, "For a busy machine: leaves out waiting, also for the disk");
  app.add_flag("--first-frame", firstFrame)->group("");
  CLI11_PARSE(app, argc, argv);

  // The process number keeps the five children and any other run out of this folder.
  const auto storage = std::filesystem::temp_directory_path() / ("pembrin-bench-" + std::to_string(getpid()));
  try {
    Driver driver({storage});
    driver.Require("{Titlescreen}");
    if (firstFrame) {
      driver.Paint();
      // Leaves without running destructors, so that tear-down is not part of the start-up time.
      std::_Exit(0);
    }
    const auto now = [processorTime] {
      return Milliseconds(processorTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC);
    };
    auto frames = Tour(driver, now, filter, [&] { return Yardstick(now); }).Run();
    std::filesystem::remove_all(storage);
    // Elapsed time even when processor time was asked for: this thread's processor clock would not
    // see the child's work.
    const auto wallClock = [] { return Milliseconds(CLOCK_MONOTONIC); };
    Report(std::move(frames), MedianTime(5, wallClock, StartAnother), worstCount);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pembrin-bench: {}\n", error.what());
    return 1;
  }
}
