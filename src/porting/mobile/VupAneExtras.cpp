// The bridge's operations that this game never calls.

#include <ctime>

#include "porting/BuildSettings.h"
#include "porting/event/EventBroadcaster.h"
#include "porting/mobile/VupAne.h"
#include "porting/mobile/android/NE.h"
#include "runtime/Player.h"
#include "runtime/display/Panel.h"
#include "runtime/services/AdvertService.h"
#include "runtime/services/StoreServices.h"

namespace pembrin {
namespace {

template <class Service>
Service* Find() {
  return Player::Get().device.services.Find<Service>();
}

// Calls an operation of a service, if there is one.
template <class Service, class Operation, class... Arguments>
void Ask(Service* service, Operation operation, Arguments&&... arguments) {
  // The arguments are evaluated by the caller even when the service is null and the operation is
  // skipped.
  if (service) (service->*operation)(std::forward<Arguments>(arguments)...);
}

// Puts the year in the highest digits, so comparing two numbers compares the dates: 5 March 2016
// gives 20160305, which is below 20160401.
int DayNumber(int year, int month, int day) { return year * 10'000 + month * 100 + day; }

int Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0. The day is that of the local time zone.
  return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

std::string VupAne::getSysLang(bool dazhonghua) const {
  // A language set by the game takes precedence over the device's.
  std::string language = SpecifiedLanguage.empty() ? Player::Get().device.language : SpecifiedLanguage;
  if (language == "zh-SG") return "zh-CN";
  // Hong Kong, Macau and Taiwan share the traditional texts, unless the caller asks with
  // dazhonghua for all Chinese variants to become "zh-CN".
  if (language == "zh-HK" || language == "zh-MO" || language == "zh-TW") return dazhonghua ? "zh-CN" : "zh-TW";
  return language;
}

void VupAne::moreGames(const std::string& iosKey, const std::string& otherKey) const {
  OpenAddress(BuildSettings::Get().Address("store." + (isIOS() ? iosKey : otherKey)));
}

std::optional<AssetPack::Asset> VupAne::openPackedAsset(const std::string& fileName) const {
  // Every call makes and initialises a pack of its own, so nothing is kept between calls.
  AssetPack pack;
  pack.Initialise();
  return pack.Open(fileName);
}

// Video adverts

void VupAne::show_ad_at(int year, int month, int day) {
  setFullScreen();
  if (year < 2016 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    throw std::invalid_argument("show_ad_at needs a date from 2016 on");
  }
  firstAdvertDay_ = DayNumber(year, month, day);
}

// The named day itself already counts as open, since only earlier days give null. Before
// show_ad_at has been called the limit is 0, which holds nothing back.
VideoAdverts* VupAne::videoAdverts() const { return Today() < firstAdvertDay_ ? nullptr : Find<VideoAdverts>(); }

void VupAne::initVideoAdverts(const std::string& androidId, const std::string& iosId) {
  // Must precede setFullScreen, which reads it.
  isForAndroid_ = !isIOS();
  setFullScreen();
  setDisplayQuality("best");
  if (isAndroid()) NE::getIns(load_).init();
  // From here on setupRatingPrompt does nothing, whether or not the device has a video service.
  videoAdvertsStarted_ = true;
  // Looks the service up directly, so it starts even before the first advert day; only showing
  // waits for that day.
  Ask(Find<VideoAdverts>(), &VideoAdverts::Start, isIOS() ? iosId : androidId);
}

void VupAne::showVideoReward() {
  // The reward may be reported after the load has gone. The callback therefore holds the load
  // weakly, and drops the reward if it no longer exists.
  Ask(videoAdverts(), &VideoAdverts::ShowVideo, [weak = load_.weak_from_this()] {
    if (const auto load = weak.lock()) EventBroadcaster::getIns(*load).Broadcast(GlobalEvent::VIDEO_REWARDED);
  });
}

void VupAne::showPacedVideo(uint32_t freque) {
  // The call is counted before the service is looked up, so calls made before the first advert day
  // also move the shared counter.
  if (isDue(freque)) Ask(videoAdverts(), &VideoAdverts::ShowVideo, nullptr);
}

void VupAne::delayShowVideo(double seconds) {
  // Finished timers are cleared here, when the next one is added, so the list does not grow with
  // each delayed video.
  delayedVideos_.remove_if([](const Timer& timer) { return !timer.Running(); });
  // The bridge owns the timer, which runs once: 2 seconds become 2000 ms. The first advert day is
  // checked when it fires, not when it is set.
  delayedVideos_.emplace_back(seconds * 1000, 1, [this] { Ask(videoAdverts(), &VideoAdverts::ShowVideo, nullptr); })
      .Start();
}

void VupAne::showVideoBanner(const std::string& bannerId, int position) {
  Ask(videoAdverts(), &VideoAdverts::ShowBanner, bannerId, position);
}

// Bypasses the date check of videoAdverts, so a banner can be hidden on any day.
void VupAne::hideVideoBanner() { Ask(Find<VideoAdverts>(), &VideoAdverts::HideBanner); }

// The advert service

void VupAne::showRewardedAdvert() {
  if (adverts() && adverts()->RewardedVideoAvailable()) adverts()->ShowRewardedVideo();
}

void VupAne::hideBanner() { Ask(adverts(), &AdvertService::SetBannerVisible, false); }
void VupAne::displayBanner() { Ask(adverts(), &AdvertService::SetBannerVisible, true); }
void VupAne::destroyBanner() { Ask(adverts(), &AdvertService::DestroyBanner); }

// Ratings

void VupAne::setupRatingPrompt(const std::string& storeId, int launches) {
  if (videoAdvertsStarted_) return;
  RatingPrompt::Setup setup{storeId, isForAmazon, launches, "Enjoying the game? Please rate it.", "Rate now", "Later"};
  // A tuple of references to the three texts in `setup`, which hold English until replaced below.
  const auto texts = std::tie(setup.question, setup.accept, setup.later);
  // `texts` is const, so a copy is assigned to instead; the copy still refers to the fields of
  // `setup`. A device set to "zh-HK" gets the traditional texts, because getSysLang has already
  // turned it into "zh-TW".
  if (auto into = texts; getSysLang() == "zh-CN")
    into = std::tuple("喜欢这个游戏吗？请给它评分。", "现在评分", "以后再说");
  if (auto into = texts; getSysLang() == "zh-TW")
    into = std::tuple("喜歡這個遊戲嗎？請給它評分。", "現在評分", "以後再說");
  Ask(Find<RatingPrompt>(), &RatingPrompt::SetUp, setup);
}

void VupAne::showRatingDialog() { Ask(Find<RatingPrompt>(), &RatingPrompt::ShowDialog); }
void VupAne::showRatingsPageNow() { Ask(Find<RatingPrompt>(), &RatingPrompt::OpenRatingsPage); }
void VupAne::incrementEventCounter() { Ask(Find<RatingPrompt>(), &RatingPrompt::CountEvent); }
void VupAne::enableInlineStoreView() { Ask(Find<RatingPrompt>(), &RatingPrompt::SetInlineStoreView, true); }
void VupAne::disableInlineStoreView() { Ask(Find<RatingPrompt>(), &RatingPrompt::SetInlineStoreView, false); }

void VupAne::showInfo() {
  // Goes through log, so the description also replaces the text of the status field.
  if (const auto* prompt = Find<RatingPrompt>()) log(prompt->Describe());
}

// Dialogs

void VupAne::invokeDialog(const std::string& title) {
  Ask(Find<Dialogs>(), &Dialogs::Show, title, "", std::vector<std::string>{"OK"}, [](const std::string&) {});
}

void VupAne::quitGameDialog() {
  Ask(Find<Dialogs>(), &Dialogs::Show, "Quit", "Do you want to quit the game?",
      std::vector<std::string>{"OK", "Cancel"}, [weak = load_.weak_from_this()](const std::string& button) {
        // The answer can come after the load has ended, hence the weak pointer. "OK" only
        // broadcasts QUIT; the exit itself is carried out by NE, which listens for it once
        // initialised.
        const auto load = weak.lock();
        if (load && button == "OK") EventBroadcaster::getIns(*load).Broadcast(GlobalEvent::QUIT);
      });
}

// The game centre

GameCentre* VupAne::gameCentre() const { return isIOS() ? Find<GameCentre>() : nullptr; }

void VupAne::initLeaderboards(const std::string& leaderboardId, const std::string& achievementId) {
  // The ids are kept even without a game centre. The score, leaderboard and default achievement
  // calls use them, so this call has to come first.
  leaderboardId_ = leaderboardId;
  achievementId_ = achievementId;
  Ask(gameCentre(), &GameCentre::SignIn);
}

void VupAne::reportScore(int score) { Ask(gameCentre(), &GameCentre::ReportScore, leaderboardId_, score); }

void VupAne::reportAchievement(const std::string& achievementId) {
  Ask(gameCentre(), &GameCentre::ReportAchievementComplete, achievementId.empty() ? achievementId_ : achievementId);
}

void VupAne::showLeaderboard() { Ask(gameCentre(), &GameCentre::ShowLeaderboard, leaderboardId_); }
void VupAne::showAchievements() { Ask(gameCentre(), &GameCentre::ShowAchievements); }
void VupAne::resetAchievements() { Ask(gameCentre(), &GameCentre::ResetAchievements); }

std::shared_ptr<Container> VupAne::getLeaderboardBadge() {
  auto badge = std::make_shared<Container>();
  // The panel is 80 units square, and the scale below brings the badge to 64.
  badge->AddChild(std::make_shared<Panel>(Rect{0, 0, 80, 80}, 40, 0xf4b63f, 1));
  badge->SetScale(0.8);
  // Hidden on Android only. On other systems that are not iOS the badge shows, but a click does
  // nothing because gameCentre gives null there.
  badge->visible = !isAndroid();
  badge->On(Event::Click, "open", load_.bridge, [this] {
    showLeaderboard();
    showAchievements();
  });
  return badge;
}

}  // namespace pembrin
