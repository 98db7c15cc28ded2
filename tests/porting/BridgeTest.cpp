#include "porting/SupportMovie.h"
#include "porting/event/EventBroadcaster.h"
#include "runtime/RuntimeTest.h"
#include "runtime/services/AdvertService.h"
#include "runtime/services/StoreServices.h"

namespace pembrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Notes each call as a word, so that a test can compare both the calls and their order. Report
// goes the other way and sends an event to whoever listens to the service.
struct NotingAdverts : AdvertService {
  void Initialise(const std::string& key, Unit) override { calls.push_back("initialise " + key); }
  void Pause() override { calls.emplace_back("pause"); }
  void Resume() override { calls.emplace_back("resume"); }
  void LoadInterstitial() override { calls.emplace_back("load"); }
  void ShowInterstitial() override { calls.emplace_back("show"); }
  void LoadBanner() override { calls.emplace_back("banner"); }

  void Report(std::string_view type, std::string data = {}) {
    AdvertEvent event(type, std::move(data));
    Dispatch(event);
  }
  // Empties the list as well, so each expectation sees only the calls made since the one before.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

class Bridge : public RuntimeTest {
 protected:
  // The members are initialised before this body runs, so the bridge exists before it has adverts
  // or a stage and must not need either until it is used. It is built from load, which therefore
  // has to be declared ahead of it.
  Bridge() {
    player.device.services.Provide<AdvertService>(adverts);
    load->stageReference.SetStage(&stage);
  }

  // The rate is compared with a tiny bound, not with zero, and the sound must be silent too.
  bool Frozen() const { return stage.frameRate < 1e-6 && player.sounds.GlobalVolume() == 0; }

  const std::shared_ptr<NotingAdverts> adverts = std::make_shared<NotingAdverts>();
  const std::shared_ptr<PortingLoad> load = std::make_shared<PortingLoad>();
  VupAne& bridge = VupAne::getIns(*load);
};

TEST_F(Bridge, StartsTheAdvertServiceKeepsAnInterstitialLoadedAndNeverLogsTheKey) {
  bridge.startAdverts("secretkey");
  EXPECT_THAT(adverts->Take(),
              ElementsAre("initialise secretkey", "initialise secretkey", "initialise secretkey", "load", "banner"));
  EXPECT_THAT(TakeNotes(), Not(Contains(HasSubstr("secretkey"))));

  adverts->Report(AdvertEvent::InterstitialShowFailed, "1 nothing loaded");
  adverts->Report(AdvertEvent::InterstitialClosed);
  player.SetActive(false);
  player.SetActive(true);
  // The two reports together ask for a single new load; the pause and the resume come from the
  // change of activity.
  EXPECT_THAT(adverts->Take(), ElementsAre("load", "pause", "resume"));

  TakeNotes();
  for (const auto name : {GlobalEvent::VIDEO_RECEIVED, GlobalEvent::VIDEO_LOADFAILED, GlobalEvent::VIDEO_REWARDED}) {
    EventBroadcaster::getIns(*load).On(name, "test", [this](Event& event) { Note(event.type); });
  }
  adverts->Report(AdvertEvent::VideoAvailabilityChanged, "true");
  adverts->Report(AdvertEvent::VideoAvailabilityChanged, "false");
  adverts->Report(AdvertEvent::VideoRewarded);
  EXPECT_THAT(TakeNotes(), ElementsAre("VideoReceived", "VideoLoadFailed", "Video_Rewarded"));
}

TEST_F(Bridge, EachLoadHasOneBridgeWhichPacesItsOwnAdverts) {
  const auto otherLoad = std::make_shared<PortingLoad>();
  bridge.showPacedInterstitial(2);
  VupAne::getIns(*otherLoad).showPacedInterstitial(2);
  EXPECT_THAT(adverts->Take(), IsEmpty());
  // The first call counted as one of two, so these four are numbers 2 to 5 and show on 2 and 4.
  // With a count shared between the loads, the other bridge's call would have shown one already.
  for (int i = 0; i < 4; ++i) bridge.showPacedInterstitial(2);
  EXPECT_THAT(adverts->Take(), ElementsAre("show", "show"));
  EXPECT_THAT([this] { VupAne second(*load); }, testing::ThrowsMessage<std::logic_error>("VupAne ins exists already"));
}

TEST_F(Bridge, WhatStartsDependsOnThePlatform) {
  struct Platform {
    const char* name;
    bool hasAdverts, stretches, freezes;
  };
  for (const auto [name, hasAdverts, stretches, freezes] :
       {Platform{"Linux 6", true, true, true}, Platform{"iPhone OS", true, true, false},
        Platform{"Windows 10", false, false, true}, Platform{"Other", true, false, true}}) {
    SCOPED_TRACE(name);
    player.device.operatingSystem = name;
    stage.scaleMode = Stage::ScaleMode::ShowAll;
    // getIns keeps one bridge for each load, so a new load lets every platform start from nothing.
    // The stage is shared, which is why its scale mode is set back above.
    const auto own = std::make_shared<PortingLoad>();
    own->stageReference.SetStage(&stage);
    VupAne::getIns(*own).startAdverts("key");
    VupAne::getIns(*own).showPacedInterstitial();
    player.SetActive(false);
    EXPECT_EQ(Frozen(), freezes);
    player.SetActive(true);
    EXPECT_EQ(!adverts->Take().empty(), hasAdverts);
    EXPECT_EQ(stage.scaleMode == Stage::ScaleMode::ExactFit, stretches);
  }
}

TEST_F(Bridge, ComingBackFromTheBackgroundRestoresTheRateThatWasInForce) {
  bridge.startAdverts("key");
  stage.frameRate = 30;
  // No pause came before this, so there is nothing to restore and the rate must stay.
  player.SetActive(true);
  EXPECT_EQ(stage.frameRate, 30);

  player.KeyDown(KeyCode::Back, 0);
  EXPECT_FALSE(Frozen());
  player.KeyDown(KeyCode::Home, 0);
  EXPECT_TRUE(Frozen());
  player.SetActive(false);
  // The game is frozen already. If the rate were noted again here, the frozen one would come back
  // instead of 30.
  player.SetActive(false);
  player.SetActive(true);
  EXPECT_EQ(stage.frameRate, 30);
  EXPECT_EQ(player.sounds.GlobalVolume(), 1);

  stage.frameRate = 24;
  // The noted rate serves once: a further activation must not bring 30 back over the new 24.
  player.SetActive(true);
  EXPECT_EQ(stage.frameRate, 24);
}

TEST_F(Bridge, TheQuitDialogEndsTheApplicationOnOkOnly) {
  struct AnsweringDialogs : Dialogs {
    void Show(const std::string&, const std::string&, const std::vector<std::string>&,
              std::function<void(const std::string&)> onAnswer) override {
      // Answers inside Show, so the bridge has its answer before quitGameDialog returns; the time
      // run afterwards is for the application to end.
      onAnswer(answer);
    }
    std::string answer = "Cancel";
  };
  const auto dialogs = std::make_shared<AnsweringDialogs>();
  player.device.services.Provide<Dialogs>(dialogs);
  bridge.startAdverts("key");
  bridge.quitGameDialog();
  RunUntil(1000);
  EXPECT_EQ(player.application.ExitCode(), std::nullopt);
  dialogs->answer = "OK";
  bridge.quitGameDialog();
  RunUntil(1200);
  EXPECT_EQ(player.application.ExitCode(), 0);
}

TEST_F(Bridge, VideoAdvertsWaitForTheirFirstDay) {
  struct CountingVideos : VideoAdverts {
    void Start(const std::string&) override {}
    void ShowVideo(std::function<void()>) override { ++shown; }
    void ShowBanner(const std::string&, int) override {}
    void HideBanner() override {}
    int shown = 0;
  };
  const auto videos = std::make_shared<CountingVideos>();
  player.device.services.Provide<VideoAdverts>(videos);
  EXPECT_THROW(bridge.show_ad_at(), std::invalid_argument);
  EXPECT_THROW(bridge.show_ad_at(2020, 13), std::invalid_argument);
  // A first day far ahead holds back the paced video, while the later call with 2016 lets the
  // delayed one through. The zero at 1999 covers both the held video and the delay, and by 5000
  // exactly one has been shown.
  bridge.show_ad_at(9000);
  bridge.showPacedVideo();
  bridge.show_ad_at(2016);
  bridge.delayShowVideo();
  RunUntil(1999);
  EXPECT_EQ(videos->shown, 0);
  RunUntil(5000);
  EXPECT_EQ(videos->shown, 1);
}

}  // namespace
}  // namespace pembrin
