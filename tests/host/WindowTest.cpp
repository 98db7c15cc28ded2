// The real program, on an X server of its own, with a real pointer and its sound written to a file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "host/Program.h"
#include "runtime/services/Device.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

using testing::HasSubstr;

// Compares the program under test with the driver, which plays the same game inside the test. The
// driver supplies pictures and button positions; the program is watched through its log, its sound
// file and the server's screen file, all in one temporary folder.
class RealProgram : public GameFixture {
 protected:
  static constexpr int Width = 1280, Height = 720;
  static constexpr double AllButWhatMoves = 0.7;

  // The screen is as large as the stage, so its pixels are stage units. The server keeps them in a file.
  void StartDisplay() {
    // With -displayfd 1 the server picks a free display and writes its number to standard output.
    // The closing newline tells that the number is complete.
    server_.emplace("server", folder.path,
                    Records{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", ".", "-noreset"});
    ASSERT_TRUE(Eventually([&] { return folder.Read("server.out").ends_with('\n') || server_->ExitCode(); }));
    ASSERT_FALSE(server_->ExitCode()) << folder.Read("server.err");
    display_ = "DISPLAY=:" + std::to_string(std::stoi(folder.Read("server.out")));
  }

  Program& Start(const std::filesystem::path& program, const std::filesystem::path& data = {}) {
    // `env` removes the variables that could lead SDL away from the X server. Data and sound go
    // into the test's folder, so a player's own progress stays untouched.
    return program_.emplace("game", folder.path,
                            Records{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display_,
                                    "XDG_RUNTIME_DIR=" + folder.path.string(),
                                    "XDG_DATA_HOME=" + (data.empty() ? folder.path : data).string(),
                                    "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=sound.raw", program});
  }

  void Click(Point point) const {
    Program pointer("pointer", folder.path,
                    {"env", display_, "xdotool", "mousemove", std::to_string(int(point.x)),
                     std::to_string(int(point.y)), "click", "1"});
    // Waiting for the pointer program keeps successive clicks in order.
    EXPECT_EQ(pointer.Wait(), 0) << folder.Read("pointer.err");
  }

  // The share of an area's pixels in which the screen agrees with a picture of the driver's.
  double Likeness(const std::vector<uint32_t>& picture, Rect area = {0, 0, Width, Height}) const {
    const std::string dump = folder.Read("Xvfb_screen0");
    std::vector<uint32_t> screen(picture.size());
    const size_t bytes = screen.size() * sizeof(uint32_t);
    // A file that is still too short counts as no likeness, so a caller that polls just tries
    // again.
    if (dump.size() < bytes) return 0;
    // The picture is the last 1280 * 720 * 4 = 3,686,400 bytes of the file.
    std::memcpy(screen.data(), dump.data() + dump.size() - bytes, bytes);  // they follow a header
    int same = 0, all = 0;
    for (int y = int(area.y); y < area.y + area.height; ++y) {
      for (int x = int(area.x); x < area.x + area.width; ++x, ++all) {
        // The mask leaves out the top byte, which holds no colour at a depth of 24 bits.
        same += ((screen[y * Width + x] ^ picture[y * Width + x]) & 0xffffff) == 0;
      }
    }
    return double(same) / all;
  }

  std::vector<uint32_t> DriversPicture() {
    const Canvas& canvas = game->Paint();
    // Copied out, so that the picture does not depend on what the canvas shows later.
    return {canvas.Row(0), canvas.Row(0) + size_t(Width) * Height};
  }

  bool Logged(std::string_view text) const { return folder.Read("game.out").find(text) != std::string::npos; }

  // The sound from that byte of the file on.
  bool IsAudible(size_t from) const {
    const std::string raw = folder.Read("sound.raw");
    // Rounds down to a whole sample: 10 becomes 8. A sample that is still being written at the end
    // is left out.
    for (size_t at = from - from % sizeof(float); at + sizeof(float) <= raw.size(); at += sizeof(float)) {
      float sample = 0;
      std::memcpy(&sample, raw.data() + at, sizeof sample);
      if (std::abs(sample) > 0.05) return true;
    }
    return false;
  }

  const std::filesystem::path built = ApplicationDirectoryOfThisProgram().parent_path() / "pembrin";
  TemporaryFolder folder;

 private:
  // Without StartDisplay() the program gets an empty DISPLAY, which the test without a display
  // relies on.
  std::string display_ = "DISPLAY=";
  // Members are destroyed in reverse order, so the program ends before its server, and both before
  // the folder is removed.
  std::optional<Program> server_;
  std::optional<Program> program_;
};

TEST_F(RealProgram, ShowsTitleAndMenuAnswersClicksMakesSoundAndKeepsItsSettings) {
  // The driver says what the screens look like and where their buttons are.
  Boot();
  game->Until("{Titlescreen}", 76);
  const auto title = DriversPicture();
  BootToMenu();
  const auto menu = DriversPicture();
  const Point optionsButton = game->PointOn("optionsButton");
  game->Tap(optionsButton);
  game->Step(24);
  const auto panel = DriversPicture();
  const Point subtitles = game->PointOn("options.inner.subs"), quit = game->PointOn("options.inner.quitButton");
  // Just the switch is compared later, and closely, because other parts of the screen keep moving.
  const Rect switchArea = game->Require("options.inner.subs").StageBounds();

  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  Program& program = Start(built);
  // Stops waiting when the program ends, and counts that as a failure, so a crash does not use up
  // the full patience.
  const auto soon = [&](const std::function<bool()>& condition) {
    return Eventually([&] { return program.ExitCode() || condition(); }) && !program.ExitCode();
  };
  ASSERT_TRUE(soon([&] { return Logged("play titlesong") && Likeness(title) > AllButWhatMoves; }))
      << folder.Read("game.err");
  // Shows that the threshold can tell the two screens apart; otherwise the wait for the menu would
  // prove nothing.
  EXPECT_LT(Likeness(menu), AllButWhatMoves);
  // Sound is looked for from here on, in what is written after the title has appeared.
  const size_t soundSoFar = folder.Read("sound.raw").size();
  EXPECT_TRUE(soon([&] { return IsAudible(soundSoFar); }));

  Click({640, 360});
  // The menu asks for its theme when it is built, on its first frame, and on the frame that makes its buttons live.
  const auto menuIsLive = [&] {
    const std::string log = folder.Read("game.out");
    // Value() gives the match as a bool, so a poll that comes too early records no failure.
    return testing::Value(log, testing::ContainsRegex("(play song_KezMenu2.*){3}"));
  };
  ASSERT_TRUE(soon([&] { return menuIsLive() && Likeness(menu) > AllButWhatMoves; }));
  Click(optionsButton);
  ASSERT_TRUE(soon([&] { return Likeness(panel, switchArea) > 0.99; }));

  Click(subtitles);
  Click(quit);
  // The settings are read after the program has ended, when its writing is over.
  EXPECT_EQ(program.Wait(), 0) << folder.Read("game.err");
  EXPECT_THAT(folder.Read("pembrin/settings.txt"), HasSubstr("subs=none"));
}

TEST_F(RealProgram, SaysInOneLineThatThereIsNoDisplay) {
  EXPECT_EQ(Start(built).Wait(), 1);
  // The whole of the error output has to match, so a second line would fail.
  EXPECT_THAT(folder.Read("game.err"), testing::MatchesRegex("pembrin: cannot open a window: [^\n]*\n"));
}

TEST_F(RealProgram, NamesAMissingPackageAndFails) {
  // Copied without its packages, so the program finds none beside itself.
  std::filesystem::copy_file(built, folder.path / "alone");
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  EXPECT_EQ(Start(folder.path / "alone").Wait(), 1);
  EXPECT_THAT(folder.Read("game.err"), HasSubstr("pembrin: launcher.movie is missing\n"));
}

TEST_F(RealProgram, PlaysWithoutSavingWhereItCannotMakeItsProgressFolder) {
  // No folder can be made beneath a plain file, whatever rights the test runs with.
  folder.Write("blocker", "a file where a folder should be");
  ASSERT_NO_FATAL_FAILURE(StartDisplay());
  Program& program = Start(built, folder.path / "blocker");
  ASSERT_TRUE(Eventually([&] { return program.ExitCode() || Logged("play titlesong"); })) << folder.Read("game.err");
  // The program has to be still running at this point; the fixture ends it afterwards.
  EXPECT_FALSE(program.ExitCode()) << folder.Read("game.err");
  EXPECT_THAT(folder.Read("game.out"),
              testing::ContainsRegex("progress will not be saved: cannot write to [^\n]*blocker"));
}

}  // namespace
}  // namespace pembrin
