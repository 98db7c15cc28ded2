#pragma once

#include <array>

#include "runtime/base/EventDispatcher.h"

namespace pembrin {

struct AdvertEvent : Event {
  static constexpr std::string_view VideoAvailabilityChanged = "rewardedVideoAvailabilityChanged";  ///< "true" or not
  static constexpr std::string_view VideoRewarded = "rewardedVideoRewarded";
  static constexpr std::string_view VideoShowFailed = "rewardedVideoShowFailed";
  static constexpr std::string_view InterstitialReady = "interstitialReady";
  static constexpr std::string_view InterstitialLoadFailed = "interstitialLoadFailed";
  static constexpr std::string_view InterstitialOpened = "interstitialOpened";
  static constexpr std::string_view InterstitialShowSucceeded = "interstitialShowSucceeded";
  static constexpr std::string_view InterstitialShowFailed = "interstitialShowFailed";
  static constexpr std::string_view InterstitialClosed = "interstitialClosed";
  static constexpr std::string_view BannerLoadFailed = "bannerLoadFailed";

  // The other twenty, which the game only reports.
  static constexpr std::array Progress{"rewardedVideoStarted", "rewardedVideoEnded",    "bannerLoaded",
                                       "bannerClicked",        "bannerScreenPresented", "bannerScreenDismissed",
                                       "bannerLeftApplication"};
  static constexpr std::array Details{"rewardedVideoOpened",    "rewardedVideoClosed",  "rewardedVideoClicked",
                                      "interstitialClicked",    "interstitialRewarded", "offerWallAvailable",
                                      "offerWallOpened",        "offerWallShowFailed",  "offerWallCredited",
                                      "offerWallCreditsFailed", "offerWallClosed",      "segmentReceived",
                                      "impressionData"};

  AdvertEvent(std::string_view type, std::string data) : Event(type), data(std::move(data)) {}

  std::string data;  ///< of a failure, its code and description; of a credit, its counts
};

/// The one advert service of the application. It reports by AdvertEvents. By itself it does nothing.
class AdvertService : public EventDispatcher {
 public:
  enum class Unit { RewardedVideo, Interstitial, Banner };

  virtual void EnableClientCallbacks() {}
  virtual void Initialise(const std::string& /*appKey*/, Unit) {}
  virtual void Pause() {}
  virtual void Resume() {}

  virtual void LoadInterstitial() {}
  virtual void ShowInterstitial() {}

  /// Of the standard size, at the top of the screen.
  virtual void LoadBanner() {}
  virtual void SetBannerVisible(bool) {}
  virtual void DestroyBanner() {}

  virtual bool RewardedVideoAvailable() const { return false; }
  virtual void ShowRewardedVideo() {}
};

}  // namespace pembrin
