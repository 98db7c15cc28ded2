/*
 * Puts disk faults and damaged files in the way of the game's stores and checks what is left
 * afterwards. FaultyFiles serves as the device's file layer, counts the steps of a save and fails
 * at the armed one. Stores() reduces the menu, settings, achievements, bios and four episodes to
 * load, change and save functions, so that one loop serves them. Those functions refer to objects
 * reached through `instance`, so a test boots first and calls Stores() afterwards. The fixture
 * shares its FaultyFiles with the device, which lets a test arm a fault while the game runs.
 */
#include "game/Ach/AchMain.h"
#include "game/Bios/BiosMain.h"
#include "game/Hix/HixMain.h"
#include "game/Kez/KezMain.h"
#include "game/Nym/NymMain.h"
#include "game/Yev/YevMain.h"
#include "game/menu/MainScene.h"
#include "support/GameFixture.h"

namespace pembrin {
namespace {

// Refusal fails the struck step and no other. ShortWrite halves a struck write. FullDisk does so
// too and refuses the writes after it. Kill halves a struck write and fails the counted steps that
// follow.
enum class Fault { None, Refusal, ShortWrite, FullDisk, Kill };

/// Counts the steps of a save, and brings a fault in at one of them.
class FaultyFiles : public FileLayer {
 public:
  // Steps count from 0: Arm(fault, 2) lets two pass and strikes at the third. Arming with None
  // lifts a fault.
  void Arm(Fault fault, int step) {
    fault_ = fault;
    stepsLeft_ = step;
  }
  // Zero means that the next step will strike, so the count has to be negative before the fault
  // has been met.
  bool Struck() const { return stepsLeft_ < 0; }

  std::vector<std::string> calls;  ///< of the folder's steps, in order
  bool writable = true;            ///< stands for a folder that its owner has made read-only

  int Create(const Path& path) override { return Works() ? FileLayer::Create(path) : -1; }
  // Nothing is flushed here; the step is counted and given its result.
  bool Flush(int) override { return Works(); }
  // The real close comes first, so that a fault at this step still gives the handle back.
  bool Close(int file) override { return FileLayer::Close(file) && Works(); }
  bool Move(const Path& from, const Path& to) override {
    // Noted before the outcome is known, so a refused move is listed too.
    calls.emplace_back("move");
    return Works() && FileLayer::Move(from, to);
  }
  bool FlushFolder(const Path& folder) override {
    calls.emplace_back("flush folder");
    // Works() is not asked, so a folder flush is not a counted step and no fault strikes it.
    return FileLayer::FlushFolder(folder);
  }
  bool CanWrite(const Path& folder) override { return writable && FileLayer::CanWrite(folder); }
  bool Delete(const Path& path) override { return Works() && FileLayer::Delete(path); }
  long Write(int file, std::span<const uint8_t> bytes) override {
    // The count has to be read before Works() lowers it, and declarators are evaluated from left
    // to right.
    const bool strikes = stepsLeft_ == 0, works = Works();
    if (strikes && (fault_ == Fault::ShortWrite || fault_ == Fault::FullDisk || fault_ == Fault::Kill)) {
      return FileLayer::Write(file, bytes.first(bytes.size() / 2));
    }
    // FullDisk goes on refusing writes once struck, even if the strike fell on a step that was no
    // write.
    return works && !(Struck() && fault_ == Fault::FullDisk) ? FileLayer::Write(file, bytes) : -1;
  }

 private:
  // After a kill nothing reaches the disk any more, not even the tidying up.
  bool Works() {
    // From a count of 1, the first call leaves 0 and works; the second finds 0, leaves -1 and
    // strikes. Refusal is over by the next call, while Kill goes by the sign and so lasts.
    const bool strikes = stepsLeft_-- == 0;
    return fault_ == Fault::Kill ? !Struck() : !(strikes && fault_ == Fault::Refusal);
  }

  Fault fault_ = Fault::None;
  int stepsLeft_ = 0;
};

struct Store {
  std::string file;
  std::function<void()> load, change, save;
};

template <class Main>
Store EpisodeStore() {
  // The lambdas refer to the object behind `instance`, not to the pointer, so a Store is usable as
  // long as that object lives.
  Main& main = *Main::instance;
  return {main.episode.code + ".sav", [&] { main.LoadFromDisk(); }, [&] { main.uniqueFails.insert("new"); },
          [&] { main.SaveToDisk(); }};
}

// A change has to alter what the save writes, or the first test stops at its ASSERT_NE.
std::vector<Store> Stores() {
  MainScene& menu = *MainScene::instance;
  AchMain& achievements = *AchMain::instance;
  BiosMain& bios = *BiosMain::instance;
  return {{"main.sav", [&] { menu.LoadFromDisk(); }, [&] { menu.currentbg = 2; }, [&] { menu.SaveToDisk(); }},
          {"settings.txt", [&] { menu.LoadSettings(); }, [&] { menu.subs = "none"; }, [&] { menu.SaveSettings(); }},
          {"ach.sav", [&] { achievements.LoadFromDisk(); },
           [&] { achievements.Unlock(Player::Get().stage.get(), "kez_fails"); }, [&] { achievements.SaveToDisk(); }},
          {"bios.sav", [&] { bios.LoadFromDisk(); }, [&] { bios.SeenInfo = false; }, [&] { bios.SaveToDisk(); }},
          EpisodeStore<KezMain>(),
          EpisodeStore<HixMain>(),
          EpisodeStore<NymMain>(),
          EpisodeStore<YevMain>()};
}

class NeverLost : public GameFixture {
 protected:
  NeverLost() {
    options.adjustDevice = [this](Device& device) { device.files = files; };
    for (const auto& [name, records] : saves) WriteSave(name, records);
    storage.Write("settings.txt", settings);
  }

  /// Mostly into digits and signs, which get further than other bytes do.
  std::string Corrupt(std::string text) {
    // The fourth piece is too large for a 32-bit int. The last is one zero byte, which a plain
    // literal would turn into an empty string.
    const std::array<std::string, 6> pieces{"-", "0", "7", "99999999999", "=", {'\0'}};
    for (int blows = 1 + random.Below(3); blows > 0; --blows) {
      // The position may equal the size, which appends; beyond that, replace() would throw. Taking
      // one character at 3 in "tfc7" and putting "0" there gives "tfc0".
      const size_t at = random.Below(int(text.size()) + 1);
      const std::string piece = random.Below(3) ? pieces[random.Below(6)] : std::string{char(random.Below(256))};
      text.replace(at, random.Below(2), piece);
    }
    return text;
  }

  // Painting makes the renderer meet the damaged values too, not just the game's logic.
  void TapAndPaint(std::string_view target) {
    game->Tap(target);
    game->Step(20);
    game->Paint();
  }

  // Written to disk before a test boots. Two of these files, wyl.sav and zun.sav, have no entry in
  // Stores().
  const std::map<std::string, Records> saves{
      {"main.sav", {"u_5", "1_1", "s_1", "i_pbt", "f_ca"}},
      {"ach.sav", {"a_kez_win", "a_hix_donuts"}},
      {"bios.sav", {"b_kez_pembrin=2", "b_hix_pembrin=1", "info=1"}},
      {"kez.sav", {"f_shovel", "f_laser"}},
      {"hix.sav", {"f_hix_nrg", "tfc7", "p_a=3", "p_b=2", "p_c=6", "d_donut1", "r_1"}},
      {"nym.sav", {"f_nym_goodball", "tfc3", "pa_p_one", "p_a=8", "p_b=1", "p_c=4", "r_2"}},
      {"yev.sav", {"f_one", "tfc1", "p_a=2", "b_3"}},
      {"wyl.sav", {"f_one"}},
      {"zun.sav", {"f_one"}}};
  const std::string settings = "subs=english\r\nfullscreen=0\r\n";
  const std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
  // The seed is fixed and gtest builds a new fixture for each test, so a failure can be repeated.
  Random random{1};
};

TEST_F(NeverLost, AFaultAtAnyStepOfASaveLeavesEveryStoreWhollyOldOrWhollyNew) {
  Boot();
  for (const Store& store : Stores()) {
    // What the store holds after reading its file, as it would save it.
    const auto readBack = [&] {
      // The fault is lifted first, since the save below goes through the same file layer.
      files->Arm(Fault::None, 0);
      store.load();
      store.save();
      return storage.Read(store.file);
    };
    const std::string old = readBack();
    store.change();
    store.save();
    const std::string changed = readBack();
    ASSERT_NE(old, changed) << store.file;

    for (const Fault fault : {Fault::Refusal, Fault::ShortWrite, Fault::FullDisk, Fault::Kill}) {
      // Ends with the first save that does not reach the step. If a save takes 6 steps, 0 to 5
      // strike, and the round for 6 passes without a strike and is the last.
      for (int step = 0, struck = true; struck; ++step) {
        SCOPED_TRACE(store.file + ", fault " + std::to_string(int(fault)) + " at step " + std::to_string(step));
        // readBack() has loaded the file over the state in memory, so the change is made again.
        // The file then gets the old content, and what is read back tells which of the two
        // survived.
        store.change();
        storage.Write(store.file, old);
        game->TakeLog();
        files->Arm(fault, step);
        store.save();
        struck = files->Struck();
        const bool failed = std::ranges::count(game->TakeLog(), "couldn't write " + store.file);
        // A disk that fills up after the last write harms nothing, so a strike does not settle the
        // outcome there. A short write has to be made good, and so must not be reported.
        if (fault != Fault::FullDisk) {
          EXPECT_EQ(failed, struck && fault != Fault::ShortWrite);
        }
        EXPECT_EQ(readBack(), failed ? old : changed);
        EXPECT_THAT(game->TakeLog(), testing::Not(testing::Contains(testing::StartsWith("couldn't"))));
      }
    }
  }
}

TEST_F(NeverLost, ASaveIsDurableOnlyOnceTheFolderIsFlushedAfterTheMove) {
  Boot();
  for (const Store& store : Stores()) {
    store.change();
    files->calls.clear();
    store.save();
    // On POSIX systems a rename is sure to outlast a crash once its folder is flushed, so the
    // order matters. A second move or flush would fail here as well.
    EXPECT_THAT(files->calls, testing::ElementsAre("move", "flush folder")) << store.file;
  }
}

TEST_F(NeverLost, AFileLargerThanAnyStoreIsNotReadAndIsReplacedAtTheNextSave) {
  Boot();
  for (const Store& store : Stores()) {
    storage.Write(store.file, "garbage");
    // Grows the file from 7 bytes to 300 * 1,048,576 = 314,572,800; the added part reads as zeros.
    std::filesystem::resize_file(storage.path / store.file, 300 << 20);  // sparse: it costs no disk
    game->TakeLog();
    store.load();
    EXPECT_THAT(game->TakeLog(), testing::Contains("couldn't read " + store.file));
    store.save();
    EXPECT_LT(std::filesystem::file_size(storage.path / store.file), StorageDirectory::MostFileBytes) << store.file;
  }
}

TEST_F(NeverLost, TheTemporaryFilesOfSavesThatAKillCutShortAreRemovedAtStart) {
  storage.Write("hix.temp", "half a save");
  storage.Write("ach.temp", "");
  storage.Write("notes.txt", "not ours to remove");
  Boot();
  EXPECT_FALSE(storage.Has("hix.temp"));
  EXPECT_FALSE(storage.Has("ach.temp"));
  EXPECT_TRUE(storage.Has("notes.txt"));
  EXPECT_EQ(ReadSave("hix.sav"), saves.at("hix.sav"));
}

TEST_F(NeverLost, AReadOnlyFolderIsReadAndPlayedFromWithOneLineInTheLog) {
  // Set before the launch, so that start-up already meets the read-only folder.
  files->writable = false;
  Launch(MenuModel::UnlockedKez);
  game->Until("{Kez_Intro}");
  game->GetPlayer().Run([] { KezMain::instance->StartScene("KezTeleporter"); });
  game->Until("{Kez_FailScreen}");
  const auto log = game->TakeLog();
  EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("progress will not"); }),
            1);
  EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("couldn't"))));
  // Two fails, f_shovel and f_laser, come from the file and the teleporter adds the third, which
  // shows that the save was read.
  EXPECT_EQ(KezMain::instance->uniqueFailCount, 3);
  EXPECT_EQ(ReadSave("kez.sav"), saves.at("kez.sav"));
}

TEST_F(NeverLost, AStoreWhoseFileIsCutAtAnyByteOrCorruptedStillLoadsAndSaves) {
  BootToMenu();
  for (const Store& store : Stores()) {
    const std::string whole = storage.Read(store.file);
    // The first cut leaves an empty file, the last one lacks a single byte.
    for (size_t at = 0; at < whole.size(); ++at) {
      for (const std::string& damaged : {whole.substr(0, at), Corrupt(whole)}) {
        storage.Write(store.file, damaged);
        store.load();
        store.save();
        // The first save brings the damage into some form of the store's own. Loading and saving
        // that must give the same bytes, or the content would drift from one start to the next.
        const std::string mended = storage.Read(store.file);
        store.load();
        store.save();
        ASSERT_EQ(storage.Read(store.file), mended) << store.file << " at " << at;
      }
    }
  }
}

TEST_F(NeverLost, TheMenuTheScreensAndTheMapsTakeWhateverTheRecordsSay) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    for (auto [name, records] : saves) {
      // The count is taken beforehand, or the loop would chase the records that it adds. Two
      // records become four: the originals, then a damaged copy of each.
      for (size_t index = 0, count = records.size(); index < count; ++index) records.push_back(Corrupt(records[index]));
      WriteSave(name, records);
    }
    storage.Write("settings.txt", Corrupt(settings));
    BootToMenu();
    for (const char* target : {"Kez_ach", "returnButton", "Kez_bios"}) TapAndPaint(target);
    // Even rounds start one slot and odd rounds the next, three times each.
    const int slot = MenuModel::UnlockedHix + round % 2;
    game->GetPlayer().Run([slot] { MainScene::instance->StartSlot(slot, true); });
    game->Step(20);
    TapAndPaint("map");
  }
}

TEST_F(NeverLost, ASubtitleFileCutAtAnyByteLosesOnlyItsLastLineAndACorruptedOneIsStillShown) {
  Boot();
  const auto line = NewSubtitleLine(700, 120);
  game->GetPlayer().stage->AddChild(line);
  const std::string whole = ToText(game->GetPlayer().applicationDirectory.Read("kez_english.txt").value());
  const Subtitles all = ParseSubtitles(whole);
  ASSERT_FALSE(all.empty());
  for (size_t at = 0; at < whole.size(); ++at) {
    // A text cut short would be a pair that the whole file lacks, so it has to be dropped.
    // includes() needs both ranges in the same sorted order.
    ASSERT_TRUE(std::ranges::includes(all, ParseSubtitles(whole.substr(0, at)))) << "cut at " << at;
  }

  // Without a space there is nowhere to break the line.
  Subtitles damaged{{"the whole file as one word", std::string(whole.size(), 'W')}};
  for (int round = 0; round < 40; ++round) {
    const auto lines = ParseSubtitles(Corrupt("key=他说 <b>\"no\"</b> & left\n"));
    // Keyed by the round, so that texts with the same subtitle key do not replace one another.
    if (!lines.empty()) damaged[std::to_string(round)] = lines.begin()->second;
  }
  for (const auto& [key, text] : damaged) {
    // Nothing is compared: getting through layout and painting is the test.
    line->SetText(text);
    game->Paint();
  }
}

}  // namespace
}  // namespace pembrin
