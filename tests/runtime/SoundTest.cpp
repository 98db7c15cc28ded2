/*
 * Checks sounds at two levels: the channels the player keeps, and the samples the mixer renders.
 * The Sounds tests advance the player and look at positions, completion notes and the names of
 * open channels. The Mixing tests start numbered voices and render tenth after tenth, so a call to
 * Peaks carries on where the last one stopped.
 */
#include <algorithm>
#include <cstdlib>

#include "runtime/RuntimeTest.h"
#include "runtime/sound/Mixer.h"

namespace pembrin {
namespace {

class Sounds : public RuntimeTest {
 protected:
  Notes Heard() const {
    Notes names;
    for (const auto& channel : player.sounds.Channels()) names.emplace_back(channel->GetSound()->name);
    return names;
  }
};

TEST_F(Sounds, WithoutADevicePositionLoopsAndCompletionFollowTheClock) {
  const auto tune = std::make_shared<Sound>(Sound{"tune", {}, 1000});
  // The first pass runs from 400 to 1000, and the other two from 0: 600 + 2 * 1000 = 2600. At 700
  // the second pass is 100 in.
  const auto looped = player.sounds.Play(tune, 400, 3), stopped = player.sounds.Play(tune);
  looped->On(Event::SoundComplete, "note", [this] { Note("looped " + std::to_string(int(player.clock.Now()))); });
  stopped->On(Event::SoundComplete, "note", [this] { Note("stopped"); });
  // One frame in ten million seconds: the sounds have to advance without the help of frames.
  stage.frameRate = 1e-7;

  RunUntil(700);
  EXPECT_EQ(looped->Position(), 100);
  stopped->Stop();
  RunUntil(9000);
  EXPECT_EQ(stopped->Position(), 700);
  EXPECT_EQ(TakeNotes(), Notes{"looped 2600"});
  EXPECT_EQ(Heard(), Notes{});
}

TEST_F(Sounds, ATimelinesSoundsFollowItsFramesAndEndWhenItLeavesTheStage) {
  const auto tune = art.Sound("tune", 300), bang = art.Sound("bang", 5000);
  art.Clip("scene", {.frames = 9, .cues = {{tune, 1, 4}, {bang, 3}}, .stopped = true});
  const auto aside = Build("scene");
  Clip& scene = Show("scene");
  Step(24);
  EXPECT_EQ(Heard(), Notes{"tune"});
  // Frame 5 is past the tune's last frame, 4, and the jump skips frame 3, where the bang starts.
  scene.GotoAndStop(5);
  EXPECT_EQ(Heard(), Notes{});
  scene.GotoAndPlay(2);
  Step();
  EXPECT_EQ(Heard(), (Notes{"tune", "bang"}));
  scene.RemoveFromParent();
  EXPECT_EQ(Heard(), Notes{});
}

TEST_F(Sounds, MusicPlaysOnIntoASceneThatOpensWithIt) {
  art.Clip("scene", {.cues = {{art.Sound("tune", 9000), 1, 1}}});
  Show("scene");
  RunUntil(1234);
  // The old scene goes and the new one comes within one Run, so the channel is kept and not
  // started again at 0.
  player.Run([&] {
    stage.RemoveAllChildren();
    stage.AddChild(Build("scene"));
  });
  ASSERT_EQ(Heard(), Notes{"tune"});
  EXPECT_EQ(player.sounds.Channels()[0]->Position(), 1234);
}

class Mixing : public testing::Test {
 protected:
  // A tenth of a second of silence, and then one of a tone at half of full scale.
  void SetUp() override {
    const TemporaryFolder folder;
    const std::string file = folder.path / "tone.ogg";
    ASSERT_EQ(std::system(("sox -r 44100 -n " + file + " synth 0.1 sine 440 vol 0.5 pad 0.1").c_str()), 0);
    ogg = ToBytes(folder.Read("tone.ogg"));
    tone = std::make_shared<Sound>(Sound{"tone", ogg, 200});
  }

  /// The peak in the middle of each of the next tenths of a second, in per cent of full scale.
  std::vector<int> Peaks(int tenths) {
    std::vector<int> peaks;
    for (std::vector<float> samples(2 * Mixer::SampleRate / 10); tenths-- > 0;) {
      mixer.Render(samples);
      // Leaving out 3000 samples at both ends keeps the blur where tone meets silence out of the
      // peak.
      peaks.push_back(int(*std::max_element(samples.begin() + 3000, samples.end() - 3000) * 100));
    }
    return peaks;
  }

  static auto Near(int percent) { return testing::AllOf(testing::Ge(percent - 3), testing::Le(percent + 3)); }

  Bytes ogg;
  std::shared_ptr<Sound> tone;
  Mixer mixer;
};

TEST_F(Mixing, ASoundStartsAtItsOffsetLoopsFromItsStartAndRunsOnWhileMuted) {
  mixer.Start(1, tone, 100, 3, 1);
  EXPECT_THAT(Peaks(1), testing::ElementsAre(Near(50)));
  mixer.SetMasterVolume(0);
  // Silence, tone and silence pass unheard; the last tone is then due, at half volume.
  EXPECT_THAT(Peaks(3), testing::Each(0));
  mixer.SetMasterVolume(1);
  mixer.SetVolume(1, 0.5);
  EXPECT_THAT(Peaks(3), testing::ElementsAre(Near(25), 0, 0));

  mixer.Start(2, tone, 0, 2, 1);
  EXPECT_THAT(Peaks(6), testing::ElementsAre(0, Near(50), 0, Near(50), 0, 0));
}

TEST_F(Mixing, APileOfSoundsNeverClipsAndOneThatCannotBeDecodedIsSilent) {
  mixer.Start(99, std::make_shared<Sound>(Sound{"cut", std::span(ogg).first(200), 200}), 0, 1000, 1);
  for (int voice = 0; voice < 12; ++voice) mixer.Start(voice, tone, 100, 1, 1);
  // Twelve voices at half scale add up to six times full scale, yet the peak must stay below it.
  EXPECT_THAT(Peaks(2), testing::ElementsAre(testing::AllOf(testing::Gt(90), testing::Lt(100)), 0));
}

}  // namespace
}  // namespace pembrin
