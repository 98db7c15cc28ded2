#pragma once

#include "runtime/package/Loader.h"
#include "runtime/services/AdvertService.h"

namespace pembrin {

/// Stands in for an advert network. Its interstitials are the posters of the package "adverts", shown in turn over the
/// whole window and closed by one tap. It has no banner and no video.
class PosterAdverts : public AdvertService {
 public:
  void Initialise(const std::string& appKey, Unit unit) override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void LoadBanner() override { Report(AdvertEvent::BannerLoadFailed, "4 there is no banner to give"); }
  void ShowRewardedVideo() override { Report(AdvertEvent::VideoShowFailed, "5 there is no video to give"); }

 private:
  /// As an event of its own, like a real service's answer.
  void Report(std::string_view type, std::string data = {});
  void BecomeReady();

  bool hasKey_ = false;
  bool ready_ = false;
  int shown_ = 0;
  Loader posters_;
  std::vector<Clock::Appointment> reports_;
};

}  // namespace pembrin
