/*
 * Runs UpdateSounds on small content folders with the real abc2midi, fluidsynth and sox, then
 * judges the Ogg files and fault lines that come out. Each test has its own scratch folder for
 * `content` and `out`, so a second Update within a test meets the sounds and stamps of the first.
 * Loudness is checked as the peak within a stretch of time, with some tolerance, rather than
 * sample by sample.
 */
#include "studio/Studio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "studio/Files.h"
#include "studio/Mixing.h"
#include "studio/Process.h"

namespace pembrin::studio {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Bars of 3/4 that last half a second each, all silent but `lastBar`, which is on line 8.
std::string Score(int bars, const std::string& lastBar) {
  std::string score = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=360\nK:C\n";
  for (int bar = 1; bar < bars; ++bar) score += "z3|";
  return score + "\n" + lastBar + "|\n";
}

// Times are in seconds and must lie within `sound`, since nothing clips them; the tests assert the
// length first.
float PeakBetween(const Samples& sound, double from, double to) {
  return Peak({sound.begin() + std::lround(from * SampleRate), sound.begin() + std::lround(to * SampleRate)});
}

class StudioTest : public testing::Test {
 protected:
  StudioTest() { fs::create_directories(folder / "content/sound/music"); }

  fs::path In(const std::string& name) const { return folder / "content/sound" / name; }
  fs::path Out(const std::string& name) const { return folder / "out" / (name + ".ogg"); }
  std::vector<std::string> Update() const { return UpdateSounds(folder / "content", folder / "out"); }

  Samples Decode(const std::string& name) const {
    const std::string bytes = RunProgram({"sox", "-V1", Out(name), "-t", "f32", "-"}, folder / "decoded");
    Samples sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), bytes.size());
    return sound;
  }

  ScratchFolder folder;
};

TEST_F(StudioTest, AThemeIsCutToItsBarsAndItsLastNoteRingsOverItsStart) {
  // The C is beat 48 of 48, so it sounds from 7.83 s to the cut at 8 s. The first bar is a rest,
  // so whatever is heard at 0 s is the tail of that note, wrapped round.
  WriteFile(In("music/waltz.abc"), Score(16, "z2C"));
  ASSERT_THAT(Update(), IsEmpty());

  const Samples sound = Decode("waltz");
  ASSERT_NEAR(static_cast<double>(sound.size()), 8.0 * SampleRate, 2);
  EXPECT_NEAR(Peak(sound), 0.62, 0.1);
  EXPECT_GT(PeakBetween(sound, 0, 0.05), 0.1);
  EXPECT_LT(PeakBetween(sound, 4, 7.5), 0.01);
}

TEST_F(StudioTest, LayersAreMixedAtTheirOffsetsAndGains) {
  // The loop is 2 s long, so the pip at 3 s wraps to 1 s. The first layer reaches .6 in spite of
  // its `vol .01`, and the pips reach .6 * .5 = .3, which shows that layers are brought to one
  // level before their gains apply.
  WriteFile(In("effects.yaml"), R"(
pips:
  peak: .6
  loop: 2
  layers:
    - synth .2 sine 440 vol .01 fade .02 .2 .02
    - {on: 73, notes: c, sox: trim 0 .2, at: [.5, 3], gain: .5}
)");
  ASSERT_THAT(Update(), IsEmpty());

  const Samples sound = Decode("pips");
  ASSERT_EQ(sound.size(), 2U * SampleRate);
  EXPECT_NEAR(PeakBetween(sound, 0, 0.2), 0.6, 0.05);
  EXPECT_NEAR(PeakBetween(sound, 0.3, 0.45), 0, 0.01);
  EXPECT_NEAR(PeakBetween(sound, 0.5, 0.7), 0.3, 0.05);
  EXPECT_NEAR(PeakBetween(sound, 1, 1.2), 0.3, 0.05);
}

TEST_F(StudioTest, OnlyWhatChangedIsMadeAgainAndComesOutTheSame) {
  WriteFile(In("effects.yaml"), "same: [synth .1 whitenoise]\nedited: [synth .1 sine 300]\ngone: [synth .1 sine 9]\n");
  ASSERT_THAT(Update(), IsEmpty());
  const std::string same = ReadFile(Out("same"));
  const std::string edited = ReadFile(Out("edited"));
  // The stamp is left alone, so this text survives only if `same` is not rendered again.
  WriteFile(Out("same"), "untouched");
  WriteFile(Out("stranger"), "not ours");

  WriteFile(In("effects.yaml"), "edited: [synth .1 sine 400]\nsame: [synth .1 whitenoise]\n");
  ASSERT_THAT(Update(), IsEmpty());
  EXPECT_EQ(ReadFile(Out("same")), "untouched");
  EXPECT_NE(ReadFile(Out("edited")), edited);
  EXPECT_FALSE(fs::exists(Out("gone")));
  EXPECT_TRUE(fs::exists(Out("stranger")));

  // A missing sound is made again although its source has not changed. Even the noise matches byte
  // for byte, because sox is run with -R.
  fs::remove(Out("same"));
  ASSERT_THAT(Update(), IsEmpty());
  EXPECT_EQ(ReadFile(Out("same")), same);
}

TEST_F(StudioTest, AMistakeIsReportedWithItsLineUntilItIsMended) {
  const struct {
    std::string file, text, report;
  } cases[] = {
      {"music/a.abc", Score(15, "C3"), "a.abc:1: a theme needs 16 bars"},
      {"music/a.abc", Score(16, "C2|C4"), "a.abc:8: "},
      {"music/a.abc", Score(16, "\"Cx\"C3"), "a.abc:8: Unrecognized chord"},
      {"music/a.abc", Score(16, "[Q:1/4=90]C3"), "a.abc:1: a theme must keep one tempo"},
      {"music/a.abc", Score(16, "z3"), "a.abc:1: the result is silent"},
      {"effects.yaml", "a:\n  - synth .1 sine\n  - synth .1 nonsense\n", "effects.yaml:3: sox failed"},
      {"effects.yaml", "a:\n  - synth .1 sine vol 0\n", "effects.yaml:2: the result is silent"},
      {"effects.yaml", "a:\n  - {sox: synth .1 sine, gian: 1}\n", "effects.yaml:2: unknown key 'gian'"},
      {"effects.yaml", "a:\n  - {sox: synth .1 sine, at: -1}\n", "effects.yaml:2: expected a number"},
      {"effects.yaml", "a: [synth .1 sine]\na: [synth .2 sine]\n", "effects.yaml:2: 'a' is already defined"},
      {"effects.yaml", "../a: [synth .1 sine]\n", "effects.yaml:1: a name is made of"},
  };
  for (const auto& [file, text, report] : cases) {
    WriteFile(In(file), text);
    EXPECT_THAT(Update(), ElementsAre(HasSubstr(report)));
    // A failed source must not pass for current, so the second run has to report it again.
    EXPECT_THAT(Update(), ElementsAre(HasSubstr(report)));
    // ElementsAre allows exactly one fault, so no mistake may linger into the next case.
    fs::remove(In(file));
  }
}

}  // namespace
}  // namespace pembrin::studio
