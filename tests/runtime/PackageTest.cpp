/*
 * Builds package files, loads them through Loader or Package, and checks what becomes visible,
 * when, and what is refused. The outcome of a load, and the classes it brings, come with the
 * player's next update. Packages given to LoadBytes share a domain, while Load by name keeps each
 * loader's apart. The damage goes deeper from test to test: files cut or with a bit flipped, then
 * well-sealed files with impossible contents, then each byte changed beneath a fresh checksum.
 */
#include <cmath>

#include "format/Envelope.h"
#include "runtime/RuntimeTest.h"
#include "runtime/paint/Painter.h"
#include "runtime/storage/Directory.h"

namespace pembrin {
namespace {

// Each of these packages brings a class "Maker", which holds the package's name.
LinkedCode TwoPackages() {
  LinkedCode code;
  for (const std::string name : {"first", "second"}) {
    code[name].defineClasses = [name](ClassSet& classes) {
      classes.Define("Maker", std::make_shared<std::string>(name));
      // The door takes the name of the package whose script ran, which shows later whose
      // definition won.
      classes.Scripts("door").At(1, [name](Clip& door) { door.name = name; });
    };
  }
  return code;
}

class Packages : public RuntimeTest {
 protected:
  Packages() : RuntimeTest(TwoPackages()) {}

  static Bytes FileWithDoor(const std::string& name, int frames) {
    PackageBuilder package(name);
    package.Clip("door", {.frames = frames});
    return package.File();
  }

  /// Fills `art` with one thing of every kind.
  void DrawEverything() {
    const auto inner = art.Clip("inner", {.placements = {{art.Drawing({0, 0, 9, 9}, R"(<circle r="9"/>)")}}});
    // The faults below reach into this clip by position: it is clip 1, with placement 0 an empty
    // group, 1 the inner clip within it, 2 the panel and 3 the text. Keep the order when adding to
    // it.
    art.Clip("outer", {.frames = 3,
                       .placements = {{},
                                      {.symbol = inner, .name = "inner", .to = Point{9, 9}, .group = 0},
                                      {art.Panel({0, 0, 9, 9}), "", 2},
                                      {art.Text("Oi", {0, 0, 90, 40})}},
                       .labels = {{"end", 3}},
                       .cues = {{art.Sound("thud", 100)}}});
  }

  Notes Outcome(const std::optional<Bytes>& file) {
    if (file) folder.Write("parcel.movie", ToText(*file));
    loader.Load("parcel", {[this] { Note("loaded"); }, [this](const std::string& error) { Note(error); }});
    EXPECT_EQ(TakeNotes(), Notes{}) << "the outcome never arrives inside the call";
    player.Update(player.clock.Now());
    return TakeNotes();
  }

  Loader loader;
  const Notes damaged{"parcel.movie is damaged"};
};

TEST_F(Packages, CodeJoinsOnlyWithItsPackageAndTheFirstDefinitionWins) {
  Loader first, second;
  first.LoadBytes("first", FileWithDoor("first", 1), {});
  second.LoadBytes("second", FileWithDoor("second", 2), {});
  EXPECT_EQ(player.domain->FindClass<std::string>("Maker"), nullptr);
  EXPECT_EQ(player.domain->FindScripts("door"), nullptr);
  Step();

  EXPECT_EQ(*second.Domain()->FindClass<std::string>("Maker"), "first");
  const auto door = second.Domain()->NewClip("door");
  Step();
  EXPECT_EQ(door->TotalFrames(), 1);
  EXPECT_EQ(door->name, "first");
}

TEST_F(Packages, EachLoadByNameHasADomainOfItsOwnAndADroppedLoaderReportsNothing) {
  folder.Write("first.movie", ToText(FileWithDoor("first", 1)));
  Loader one, other;
  one.Load("first", {});
  other.Load("first", {});
  // The loader dies at the end of this statement, before the step that would have reported
  // "loaded".
  Loader().Load("first", {[this] { Note("loaded"); }});
  Step();
  ASSERT_TRUE(one.Domain()->FindClass<std::string>("Maker"));
  EXPECT_NE(one.Domain()->FindClass<std::string>("Maker"), other.Domain()->FindClass<std::string>("Maker"));
  EXPECT_EQ(player.domain->FindClip("door"), nullptr);
  EXPECT_EQ(TakeNotes(), Notes{});
}

TEST_F(Packages, AMissingCutOrCorruptedFileIsAnErrorThatNamesIt) {
  DrawEverything();
  // Must come first, while no parcel.movie has been written.
  EXPECT_EQ(Outcome(std::nullopt), Notes{"parcel.movie is missing"});
  const Bytes whole = art.File();
  // Takes every seventh byte from 0, where the cut leaves an empty file. The whole file is loaded
  // last, through the same loader that has met all the refusals.
  for (size_t at = 0; at < whole.size(); at += 7) {
    ASSERT_EQ(Outcome(Bytes(whole.begin(), whole.begin() + ptrdiff_t(at))), damaged) << "cut at " << at;
    Bytes corrupted = whole;
    corrupted[at] ^= 1;
    ASSERT_EQ(Outcome(corrupted), damaged) << "corrupted at " << at;
  }
  EXPECT_EQ(Outcome(whole), Notes{"loaded"});
}

TEST_F(Packages, APackageMappedFromItsFileReadsAsItsBytesDoAndItsSoundsKeepTheMapping) {
  DrawEverything();
  for (const std::string name : {"clank", "a sound whose name is too long to be held in place"}) art.Sound(name, 50);
  // 12293 bytes, so the sound is longer than three pages of 4096 and does not end on a page's
  // edge.
  Bytes ogg(3 * 4096 + 5);
  for (size_t at = 0; at < ogg.size(); ++at) ogg[at] = uint8_t(at * 7);
  art.data.sounds[1]->ogg = ogg;
  folder.Write("parcel.movie", ToText(art.File()));
  std::vector<std::shared_ptr<const Sound>> sounds;
  {
    const auto read = Package::Open(art.File());
    const auto mapped = Package::Open(Directory(folder.path).Map("parcel.movie").value());
    ASSERT_TRUE(read && mapped);
    EXPECT_EQ(mapped->Name(), read->Name());
    ASSERT_EQ(mapped->ClipCount(), read->ClipCount());
    for (uint32_t index = 0; index < read->ClipCount(); ++index)
      EXPECT_EQ(mapped->ClipName(index), read->ClipName(index));
    // Both packages go at the end of this block, and the sounds alone must keep the mapping alive
    // for the comparison below.
    for (uint32_t index = 0; index < read->SoundCount(); ++index) sounds.push_back(mapped->GetSound(index));
  }
  ASSERT_EQ(sounds.size(), 3);
  EXPECT_EQ(sounds[0]->name, "thud");
  EXPECT_EQ(sounds[2]->name, "a sound whose name is too long to be held in place");
  EXPECT_EQ(sounds[1]->milliseconds, 50);
  EXPECT_TRUE(std::ranges::equal(sounds[1]->ogg, ogg)) << "read again from the file after the checks let it go";
}

TEST_F(Packages, AWellSealedPackageThatCouldNotBePlayedSafelyIsRefused) {
  using Fault = void (*)(format::ClipT&);
  // Each fault breaks one rule in `outer`. It has 3 frames and the package one sound, numbered 0,
  // so label frame 4 and sound 1 are just out of range. The file is sealed after the change: its
  // checksum holds, and the contents must give it away.
  const std::map<std::string, Fault> faults{
      {"holds itself", [](format::ClipT& clip) { clip.placements[1]->symbol = 1; }},
      {"group ends before its member", [](format::ClipT& clip) { clip.placements[0]->last = 1; }},
      {"member of a clip", [](format::ClipT& clip) { clip.placements[2]->group = 1; }},
      {"no keys", [](format::ClipT& clip) { clip.placements[2]->keys.clear(); }},
      {"label past the end", [](format::ClipT& clip) { clip.labels[0]->frame = 4; }},
      {"unknown sound", [](format::ClipT& clip) { clip.sounds[0]->sound = 1; }},
      {"radius is no number", [](format::ClipT& clip) { clip.placements[2]->mask_radius = NAN; }},
      {"step that no reader knows", [](format::ClipT& clip) {
         auto& step = *clip.steps.emplace_back(std::make_unique<format::StepT>());
         step.op = format::Op(uint8_t(format::Op::MAX) + 1);
       }}};
  for (const auto& [name, fault] : faults) {
    // Built anew each time, or the faults would pile up.
    art = PackageBuilder();
    DrawEverything();
    fault(*art.data.clips[1]);
    EXPECT_EQ(Outcome(art.File()), damaged) << name;
  }
}

TEST_F(Packages, WhateverIsCorruptedBeneathAFreshChecksumIsRefusedOrPlaysWithoutACrash) {
  DrawEverything();
  const Bytes buffer = art.Buffer();
  Painter painter(Canvas(128, 72, Canvas::Solid));
  int refused = 0, played = 0;
  for (size_t at = 0; at < buffer.size(); ++at) {
    // One bit, two bits, then all eight are flipped, and the seal is made after the damage.
    for (const uint8_t bits : {0x01, 0x44, 0xff}) {
      Bytes corrupted = buffer;
      corrupted[at] ^= bits;
      const auto package = Package::Open(format::Seal(corrupted));
      // Either outcome is right for a given byte. Both counts must end above 0, or one half of the
      // test would have tried nothing.
      ++(package ? played : refused);
      for (uint32_t index = 0; package && index < package->ClipCount(); ++index) {
        stage.AddChild(Clip::Build(package->GetClip(index), player.domain));
        // Undamaged, `outer` is now at frame 2, where the panel appears, so that is painted too;
        // the two steps further down take it round to frame 1.
        Step();
        painter.Paint(player);
        player.pointer.Move({3, 3});
        Step(2);
        stage.RemoveAllChildren();
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace pembrin
