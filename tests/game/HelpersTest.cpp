/*
 * Checks the shared helpers below the level of a whole game: card numbers, button wiring, frame
 * jumps, the save format, number parsing and music. The runtime fixtures build small clips and
 * sounds of their own, let the player's clock run, and compare the notes that the code logs.
 * TakeNotes hands over what has gathered, so the order of calls before it matters. The music tests
 * depend on exact waits, as a fade stores its position and starts the next theme when it ends.
 */
#include "game/common/Helpers.h"
#include "game/common/SaveFile.h"
#include "runtime/RuntimeTest.h"
#include "runtime/storage/ByteBuffer.h"

namespace pembrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A text of printable characters whose weighted sum wraps to `sum`.
std::string TextWithSum(uint32_t sum) {
  // 3^20 is still below 2^32 and 3^21 is above it, so 21 digits reach any sum.
  constexpr int Length = 21;  // ternary digits enough for 32 bits
  // Takes off what a text of plain 'a' would weigh, wrapping as unsigned numbers do. The rest is
  // then spelled in ternary, lowest digit first: a rest of 5 gives 'c', 'b' and then 'a' to the
  // end, as 2 + 1 * 3 = 5.
  for (uint32_t i = 0, weight = 1; i < Length; ++i, weight *= 3) sum -= 'a' * weight;
  std::string text;
  for (; text.size() < Length; sum /= 3) text += char('a' + sum % 3);
  return text;
}

TEST(CardNumber, HasNineDigitsEvenForTheSumsThatTriplingNeverLifts) {
  EXPECT_EQ(Helpers::GetHash("abc"), 227102454);
  EXPECT_EQ(Helpers::GetHash("abcdefghijklmnopqrstuvwxyz"), 463292617);
  EXPECT_EQ(Helpers::GetHash("abcdefghijklmnopqrst"), 362444407);
  EXPECT_EQ(Helpers::GetHash("草"), Helpers::GetHash(TextWithSum(u'草')));
  // The weights run over UTF-16 units, not bytes or characters: the emoji is a surrogate pair,
  // whose second half weighs three times.
  EXPECT_EQ(Helpers::GetHash("😀"), Helpers::GetHash(TextWithSum(0xd83d + 3 * 0xde00)));

  // The last two come near the four, and are lifted.
  for (const uint32_t sum : {0u, 0x8000'0000u, 0xe000'0000u, 0xa000'0000u, 0xc000'0000u, 0xf000'0000u}) {
    // In 32 bits, tripling gives 0 and 0x80000000 back unchanged and turns 0xe0000000 and
    // 0xa0000000 into each other, so repeated tripling alone cannot lift them into the range.
    EXPECT_THAT(Helpers::GetHash(TextWithSum(sum)), testing::AllOf(testing::Ge(100'000'000), testing::Le(999'999'999)));
  }
}

using Buttons = RuntimeTest;

TEST_F(Buttons, FollowThePointerByTheirFlagsAndActOnceHoweverOftenTheyAreWired) {
  art.Clip("Button", {.frames = 4,
                      .placements = {{art.Panel({0, 0, 100, 100})}},
                      .labels = {{"up", 1}, {"over", 2}, {"s_over", 3}, {"selected", 4}}});
  Clip& button = Show("Button");
  // Gives the label with the pointer on the button, then the one with the pointer off it.
  const auto looks = [&] {
    player.pointer.Move({50, 50});
    const std::string over(button.CurrentLabel());
    player.pointer.Move({500, 500});
    return over + " " + std::string(button.CurrentLabel());
  };
  for (int i = 0; i < 2; ++i) Helpers::WireButton(&button, [this] { Note("tapped"); });

  EXPECT_EQ(looks(), "over up");
  button.SetFlag(Helpers::Selected, true);
  EXPECT_EQ(looks(), "s_over selected");
  button.SetFlag(Helpers::Disabled, true);
  EXPECT_EQ(looks(), "selected selected");

  // The button is still disabled here: the flag freezes its look but does not hold back the
  // action. One note for two wirings shows that the second did not add a listener that acts too.
  player.pointer.Press({50, 50});
  player.pointer.Release({50, 50});
  EXPECT_THAT(TakeNotes(), ElementsAre("tapped"));
}

TEST_F(Buttons, AMissingLabelIsLoggedOnAStopAndMeansFrameOneOnAPlay) {
  art.Clip("Strip", {.frames = 12, .labels = {{"up", 5}}});
  Clip& strip = Show("Strip");
  Helpers::TryGotoAndStop(&strip, "up");
  // Labels are case-sensitive. This jump, the one past the twelfth frame and the one into an
  // absent child leave the strip on frame 5.
  Helpers::TryGotoAndStop(&strip, "Up");
  Helpers::TryGotoAndStop(&strip, 13);
  Helpers::TryGotoAndStopInside(&strip, "count", 3);
  EXPECT_EQ(strip.CurrentFrame(), 5);
  EXPECT_THAT(TakeNotes(), ElementsAre("couldn't go to Up", "couldn't go to 13", "couldn't go to 3 in count"));

  Helpers::TryGotoAndPlay(&strip, "Up");
  EXPECT_TRUE(strip.Playing() && strip.CurrentFrame() == 1);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

class SaveFiles : public RuntimeTest {
 protected:
  Notes Read() const {
    Notes texts;
    for (const auto& record : file.Read()) texts.push_back(record.text);
    return texts;
  }

  const SaveFile file{"main.sav"};
};

TEST_F(SaveFiles, AreDeflatedRecordsAndAreReadSilentlyUpToAnyDamage) {
  using namespace std::string_literals;
  // A record is a two-byte length, high byte first, and then its text. The literal is split before
  // "1_0" because "\31" would be read as a single octal escape, and the s suffix keeps the zero
  // bytes.
  const std::string stream = "\0\3u_4\0\3"s + "1_0\0\3s_4\0\5i_pbt"s;
  EXPECT_THAT(Read(), IsEmpty());
  ASSERT_TRUE(file.Write({"u_4", "1_0", "s_4", "i_pbt"}));
  ByteBuffer written(*player.storage.Read("main.sav"));
  ASSERT_TRUE(written.Inflate());
  EXPECT_EQ(ToText(written.Data()), stream);

  // The last length still says 5 with four bytes left, so that record is dropped and the three
  // before it are kept.
  ByteBuffer cut(Bytes(stream.begin(), stream.end() - 1));
  cut.Deflate();
  folder.Write("main.sav", ToText(cut.Data()));
  EXPECT_THAT(Read(), ElementsAre("u_4", "1_0", "s_4"));

  folder.Write("main.sav", "not deflated at all");
  EXPECT_THAT(Read(), IsEmpty());
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST(SavedNumbers, AreReadFromTheStartOfTheValue) {
  for (const auto& [text, number] :
       std::map<std::string, int>{{"12 fails", 12}, {"+3", 3}, {"-2", -2}, {"", 0}, {"yes", 0}, {"+-1", 0}}) {
    EXPECT_EQ(ReadInteger(text), number) << text;
  }
  // A number too large must neither wrap round nor sit so close to the limit that adding one
  // overflows.
  EXPECT_GT(ReadInteger("99999999999999999999") + 1, 1'000'000);
}

class Music : public RuntimeTest {
 protected:
  // A fade takes 25 ticks of 1000 / 24 ms, about 1042 ms; the extra millisecond puts the wait past
  // the last tick.
  static constexpr double Length = 10'000, FadeMs = 25 * 1000.0 / 24 + 1;

  Music() {
    for (const char* name : {"a", "b", "c"}) art.Sound(name, Length);
    art.Clip("Empty", {});
    Build("Empty");
  }

  void Wait(double milliseconds) { RunUntil(player.clock.Now() + milliseconds); }
  std::string Playing() const {
    std::string names;
    for (const auto& channel : player.sounds.Channels()) names += channel->GetSound()->name;
    return names;
  }
  // Throws when nothing is playing, so a silent player fails the test at once.
  const SoundChannel& Channel() const { return *player.sounds.Channels().at(0); }

  const std::shared_ptr<FaderSong> a = std::make_shared<FaderSong>("a"), b = std::make_shared<FaderSong>("b", 0.8),
                                   c = std::make_shared<FaderSong>("c");
};

TEST_F(Music, AThemeFadesOutBeforeTheNextFadesInAndLaterResumesAndLoops) {
  Helpers::StartFaderMusic(a);
  EXPECT_EQ(Channel().Volume(), 0);
  Wait(3000);
  EXPECT_EQ(Channel().Volume(), 0.7);

  Helpers::StartFaderMusic(c);
  Wait(500);
  // 500 ms are nearly half of the fade, which leaves about half of the default volume of 0.7.
  EXPECT_NEAR(Channel().Volume(), 0.35, 0.04);
  Helpers::StartFaderMusic(b);  // takes the place of the pending theme
  Wait(FadeMs - 500);
  EXPECT_EQ(Playing(), "b");
  Wait(FadeMs);
  EXPECT_EQ(Channel().Volume(), 0.8);

  Helpers::StartFaderMusic(a);
  Wait(FadeMs);
  EXPECT_EQ(Playing(), "a");
  // The theme went on playing while it faded out, so it resumes at about 4043 ms. Three whole
  // lengths later it is at the same place, since a loop covers the full sound and not just the
  // part after the resume point.
  EXPECT_NEAR(Channel().Position(), 3000 + FadeMs, 50);
  Wait(3 * Length);
  EXPECT_EQ(Playing(), "a");
  EXPECT_NEAR(Channel().Position(), 3000 + FadeMs, 50);
  EXPECT_EQ(Channel().Volume(), 0.7);
}

TEST_F(Music, AFadeOutCanBeCalledOffAndOnlyOneThatCompletesStoresThePosition) {
  Helpers::StartFaderMusic(a);
  Wait(2000);
  Helpers::StopFaderMusic();
  Wait(500);
  Helpers::StartFaderMusic(a);
  Wait(2500);
  EXPECT_EQ(Channel().Volume(), 0.7);

  Helpers::StartFaderMusic(b);
  // The immediate stop also drops the pending theme, and as the fade of the first was cut short,
  // its startAt stays 0.
  Helpers::StopFaderMusic(true);
  EXPECT_EQ(Playing(), "");
  Wait(2 * FadeMs);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(a->startAt, 0);

  Helpers::StartFaderMusic(a);
  Wait(2000);
  Helpers::StopFaderMusic();
  Wait(FadeMs);
  EXPECT_EQ(Playing(), "");
  EXPECT_NEAR(a->startAt, 2000 + FadeMs, 50);

  // A stop with nothing to stop, while the timer winds down, is dropped.
  Helpers::StopFaderMusic();
  Wait(FadeMs);
  Helpers::StartFaderMusic(b);
  Wait(2 * FadeMs);
  EXPECT_EQ(Playing(), "b");
}

TEST_F(Music, AKeyStaysTakenAfterItsSoundHasEndedUntilItIsStopped) {
  // Starts 100 ms before the end, so the sound is long over after the wait while its key is still
  // held. The second start under that key is therefore ignored.
  Helpers::StartMusic("horn", "a", 1, Length - 100);
  Helpers::StartLoopedMusic("alarm", "b");
  Wait(2 * Length);
  Helpers::StartMusic("horn", "a");
  // Ends the fader's theme at once but leaves keyed sounds alone.
  Helpers::StopFaderMusic(true);
  Helpers::SetVolume("alarm", 0.25);
  EXPECT_EQ(Playing(), "b");
  EXPECT_EQ(Channel().Volume(), 0.25);

  Helpers::StopMusic("horn");
  Helpers::StopMusic("horn");
  Helpers::SetVolume("horn", 1);
  Helpers::StartMusic("horn", "a");
  EXPECT_EQ(Playing(), "ba");
  EXPECT_THAT(TakeNotes(), ElementsAre("Stopped horn", "No horn to stop", "No horn to set volume for"));
}

}  // namespace
}  // namespace pembrin
