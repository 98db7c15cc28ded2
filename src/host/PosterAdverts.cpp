/*
 * Answers advert requests from a local package of posters, reporting each result through the clock
 * instead of within the request. A poster has to be loaded before it can be shown, and each
 * showing uses up that readiness.
 */
#include "host/PosterAdverts.h"

#include "runtime/Player.h"

namespace pembrin {

void PosterAdverts::Report(std::string_view type, std::string data) {
  Clock& clock = Player::Get().clock;
  reports_.push_back(clock.At(clock.Now(), [this, event = AdvertEvent(type, std::move(data))]() mutable {
    reports_.erase(reports_.begin());
    Dispatch(event);
  }));
}

void PosterAdverts::Initialise(const std::string& appKey, Unit unit) {
  hasKey_ = !appKey.empty();
  if (unit == Unit::RewardedVideo) Report(AdvertEvent::VideoAvailabilityChanged, "false");
}

void PosterAdverts::LoadInterstitial() {
  if (!hasKey_) return Report(AdvertEvent::InterstitialLoadFailed, "1 there is no application key");
  // The package is loaded once; later requests find its domain and are ready without another load.
  if (posters_.Domain()) return BecomeReady();
  posters_.Load("adverts",
                {[this] { BecomeReady(); },
                 [this](const std::string& error) { Report(AdvertEvent::InterstitialLoadFailed, "2 " + error); }});
}

void PosterAdverts::BecomeReady() {
  ready_ = true;
  Report(AdvertEvent::InterstitialReady);
}

void PosterAdverts::ShowInterstitial() {
  // Readiness is tested first because the domain may be null until the package has loaded.
  const auto poster = std::exchange(ready_, false) ? posters_.Domain()->NewClip("AdvertPosters") : nullptr;
  if (!poster) return Report(AdvertEvent::InterstitialShowFailed, "3 no interstitial is loaded");
  // Frames count from 1. With three posters, `shown_` values 0, 1, 2, 3 give frames 1, 2, 3, 1.
  poster->GotoAndStop(shown_++ % poster->TotalFrames() + 1);
  poster->On(Event::Click, "close", [this, &clip = *poster] {
    clip.RemoveFromParent();
    Report(AdvertEvent::InterstitialClosed);
  });
  Player::Get().overlay->AddChild(poster);
  Report(AdvertEvent::InterstitialOpened);
  Report(AdvertEvent::InterstitialShowSucceeded);
}

}  // namespace pembrin
