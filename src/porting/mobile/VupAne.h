#pragma once

#include <list>

#include "porting/PortingLoad.h"
#include "runtime/base/Timer.h"
#include "runtime/display/Container.h"
#include "runtime/services/AssetPack.h"
#include "runtime/text/TextField.h"

namespace pembrin {

// NOLINTBEGIN(readability-identifier-naming): the bridge keeps the names of the device side, which speaks them too.

class AdvertService;
class GameCentre;
class VideoAdverts;

/// The game's door to the device's services. Where the device lacks a service, the operation does nothing.
class VupAne {
 public:
  static VupAne& getIns(PortingLoad& load) { return load.Instance(&PortingLoad::bridge); }
  explicit VupAne(PortingLoad& load);

  /// Starts background handling and the advert service. The stage reference must hold the stage already.
  void startAdverts(const std::string& appKey);
  /// Asks for an interstitial on every `freque`-th call.
  void showPacedInterstitial(uint32_t freque = 1);
  void setDisplayQuality(const std::string& displayQuality = "best");

  bool isIOS() const;
  bool isAndroid() const;
  bool isWindows() const;

  /// Writes a diagnostic line and makes it the overlay's text.
  void log(const std::string& msg);
  void createLogUI(uint32_t fontSize = 30, int yPos = 10, Stage* mc = nullptr);

  // What follows is offered to games, but this one calls none of it. It is in VupAneExtras.cpp.

  std::string SpecifiedLanguage;
  bool isForAmazon = false;

  Stage* getStage() const { return load_.stageReference.GetStage(); }
  std::string getSysLang(bool dazhonghua = false) const;
  void moreGames(const std::string& iosKey, const std::string& otherKey) const;
  std::optional<AssetPack::Asset> openPackedAsset(const std::string& fileName) const;

  /// No video advert shows before that day. Throws std::invalid_argument for a date that cannot be.
  void show_ad_at(int year = 2014, int month = 1, int day = 1);
  void initVideoAdverts(const std::string& androidId, const std::string& iosId);
  void showVideoReward();
  void showPacedVideo(uint32_t freque = 1);
  void delayShowVideo(double seconds = 2);
  void showVideoBanner(const std::string& bannerId, int position = 6);
  void hideVideoBanner();

  void showRewardedAdvert();
  void hideBanner();
  void displayBanner();
  void destroyBanner();

  void setupRatingPrompt(const std::string& storeId, int launches = 3);
  void showRatingDialog();
  void showRatingsPageNow();
  void incrementEventCounter();
  void showInfo();
  void enableInlineStoreView();
  void disableInlineStoreView();

  void invokeDialog(const std::string& title);
  void quitGameDialog();

  void initLeaderboards(const std::string& leaderboardId, const std::string& achievementId);
  void reportScore(int score);
  /// An empty id stands for the one given to `initLeaderboards`.
  void reportAchievement(const std::string& achievementId);
  std::shared_ptr<Container> getLeaderboardBadge();
  void showLeaderboard();
  void showAchievements();
  void resetAchievements();

 private:
  void detectDevice();
  void setFullScreen();
  void listenTo(AdvertService& adverts);
  void loadInterstitial();
  void loadBanner();
  bool isDue(uint32_t freque);
  AdvertService* adverts() const;  ///< null on Windows
  VideoAdverts* videoAdverts() const;
  GameCentre* gameCentre() const;

  PortingLoad& load_;
  bool isForAndroid_ = false;
  uint32_t interAd_show_count = 0;
  std::shared_ptr<TextField> txtStatus = std::make_shared<TextField>();
  bool createdLogUI_ = false;

  int firstAdvertDay_ = 0;  ///< as yyyymmdd
  bool videoAdvertsStarted_ = false;
  std::list<Timer> delayedVideos_;
  std::string leaderboardId_;
  std::string achievementId_;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pembrin
