/*
 * Runs the player in a desktop window. It describes the machine to the player as a device
 * (folders, trace, mixer, browser, adverts), then loops: show the stage, sleep until an event
 * comes or the player has something due, pass on the events, update. The loop ends once the
 * application has an exit code.
 */
#include "host/Host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

#include "game/shell/GameCode.h"
#include "host/Input.h"
#include "host/PosterAdverts.h"
#include "host/Speaker.h"
#include "host/Window.h"
#include "runtime/Player.h"
#include "runtime/services/Browser.h"

namespace pembrin {
namespace {

// The cap also keeps the wait within the range of the int that SDL takes, however far off the next
// due time is.
constexpr double LongestSleepMs = 60'000;

class SystemBrowser : public Browser {
 public:
  void Open(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

// "pembrin" in XDG_DATA_HOME, or in ~/.local/share. A folder that cannot be made is no reason not to play: the
// storage directory then logs that nothing will be saved.
std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "pembrin"), SDL_free);
  if (path) return path.get();
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (data && *data) return std::filesystem::path(data) / "pembrin";
  return home && *home ? std::filesystem::path(home) / ".local/share/pembrin" : std::filesystem::path();
}

Device DesktopDevice(const Speaker& speaker) {
  Device device{ApplicationDirectoryOfThisProgram(), UserDataFolder()};
  device.trace = [](std::string_view line) { fmt::print("{}\n", line); };
  device.mixer = speaker.GetMixer();
  device.services.Provide<Browser>(std::make_shared<SystemBrowser>());
  device.services.Provide<AdvertService>(std::make_shared<PosterAdverts>());
  return device;
}

}  // namespace

int RunInWindow(const std::string& package) {
  // Line buffering makes each traced line appear at once even when the output is a pipe or a file.
  // It has to be set before anything is printed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // The order of these locals matters: Input refers to the player and the window, so it is made
  // last and destroyed first.
  Window window;
  const Speaker speaker;
  Player player(DesktopDevice(speaker), GameCode());
  Input input(player, window);
  const auto now = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };

  player.Start(package);
  player.Update(0);
  while (!player.application.ExitCode()) {
    window.Show(player);
    SDL_Event event;
    // Rounded up so as not to wake just before the due time: 3.2 ms left gives a wait of 4. An
    // overdue time gives 0, which only polls.
    const double sleep = std::clamp(std::ceil(player.NextDue() - now()), 0.0, LongestSleepMs);
    bool arrived = SDL_WaitEventTimeout(&event, int(sleep)) != 0;
    // The clock moves on before the events are handled, so that they do not see the time from
    // before the sleep.
    player.clock.SetNow(now());
    // The wait has already taken the first event; the loop handles it and drains the rest before a
    // single update.
    for (; arrived; arrived = SDL_PollEvent(&event) != 0) input.Handle(event);
    player.Update(now());
  }
  if (!player.application.Failure().empty()) throw std::runtime_error(player.application.Failure());
  return *player.application.ExitCode();
}

}  // namespace pembrin
