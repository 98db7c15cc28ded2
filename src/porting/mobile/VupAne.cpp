/*
 * Connects the game to the device: it tells the platform from the system name, prepares the stage
 * and turns advert events into broadcasts or diagnostic lines. startAdverts is the way in; it
 * detects the device, registers the listeners and only then initialises the advert units and asks
 * for the first interstitial and banner. Each closed interstitial asks for the next. Diagnostics
 * written through log reach both the trace and the status field.
 */
#include "porting/mobile/VupAne.h"

#include "porting/event/EventBroadcaster.h"
#include "porting/mobile/android/NE.h"
#include "runtime/Player.h"
#include "runtime/base/Trace.h"
#include "runtime/services/AdvertService.h"

namespace pembrin {
namespace {

constexpr const char* ListenerKey = "VupAne";

// Searches a lower-cased copy, so `part` must be given in lower case: "iPhone OS" becomes "iphone
// os", which contains "ip".
bool SystemNameHas(std::string_view part) {
  std::string name = Player::Get().device.operatingSystem;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find(part) != std::string::npos;
}

}  // namespace

// Instance fills load.bridge only after this constructor returns. The first construction therefore
// finds it empty, and nothing in here may rely on it.
VupAne::VupAne(PortingLoad& load) : load_(load) { PortingLoad::RefuseSecond(bool(load.bridge), "VupAne"); }

bool VupAne::isIOS() const { return SystemNameHas("ip"); }
bool VupAne::isAndroid() const { return SystemNameHas("linux"); }
bool VupAne::isWindows() const { return SystemNameHas("win"); }

AdvertService* VupAne::adverts() const {
  return isWindows() ? nullptr : Player::Get().device.services.Find<AdvertService>();
}

void VupAne::detectDevice() {
  // Set before setFullScreen, which reads it to decide about automatic orientation.
  isForAndroid_ = !isIOS();
  if (isIOS()) return setFullScreen();
  if (!isAndroid()) Trace("neither iOS nor Android");
  NE::getIns(load_).init();
  if (isAndroid()) setFullScreen();
}

void VupAne::setFullScreen() {
  Stage* stage = getStage();
  // The stage is null until the stage reference has been given one; the display settings are then
  // left alone.
  if (isWindows() || !stage) return;
  stage->scaleMode = Stage::ScaleMode::ExactFit;
  if (!isForAndroid_) stage->autoOrients = true;
}

void VupAne::startAdverts(const std::string& appKey) {
  detectDevice();
  AdvertService* service = adverts();
  if (!service) return;
  Application& application = Player::Get().application;
  application.On(Event::Deactivate, ListenerKey, load_.bridge, [service] { service->Pause(); });
  application.On(Event::Activate, ListenerKey, load_.bridge, [service] { service->Resume(); });
  // Listening comes before Initialise, so an event raised during initialisation already finds its
  // handler.
  listenTo(*service);
  log(std::string(27, '1'));
  service->EnableClientCallbacks();
  using Unit = AdvertService::Unit;
  for (const Unit unit : {Unit::RewardedVideo, Unit::Interstitial, Unit::Banner}) service->Initialise(appKey, unit);
  log(std::string(29, '2'));
  loadInterstitial();
  loadBanner();
}

void VupAne::listenTo(AdvertService& service) {
  using E = AdvertEvent;
  const auto on = [&](std::string_view type, std::function<void(const E&)> handler) {
    // The handler is copied into the listener because it outlives this call. The cast relies on
    // the service dispatching an AdvertEvent under each of these types.
    service.On(type, ListenerKey, load_.bridge, [handler](Event& event) { handler(static_cast<E&>(event)); });
  };
  const auto broadcast = [this](GlobalEvent::Name name) { EventBroadcaster::getIns(load_).Broadcast(name); };
  const auto diagnose = [](const E& event) { Trace(event.data.empty() ? event.type : event.type + ": " + event.data); };

  on(E::VideoAvailabilityChanged, [=](const E& event) {
    // Only the exact text "true" counts as available; any other data is broadcast as a failed
    // load.
    broadcast(event.data == "true" ? GlobalEvent::VIDEO_RECEIVED : GlobalEvent::VIDEO_LOADFAILED);
  });
  on(E::VideoRewarded, [=](const E&) { broadcast(GlobalEvent::VIDEO_REWARDED); });
  on(E::InterstitialClosed, [=, this](const E& event) {
    diagnose(event);
    loadInterstitial();
  });
  on(E::BannerLoadFailed, [this](const E& event) { log(event.type + ": " + event.data); });
  for (const char* type : E::Progress) on(type, [this](const E& event) { log(event.type); });
  for (const char* type : E::Details) on(type, diagnose);
  for (const auto type : {E::VideoShowFailed, E::InterstitialReady, E::InterstitialLoadFailed, E::InterstitialOpened,
                          E::InterstitialShowSucceeded, E::InterstitialShowFailed}) {
    on(type, diagnose);
  }
}

// Needs a service: it is reached from startAdverts after the null check, or from a listener on
// that service.
void VupAne::loadInterstitial() {
  adverts()->LoadInterstitial();
  log("Interstitial loaded");
}

void VupAne::loadBanner() {
  log("loadBanner");
  adverts()->LoadBanner();
}

bool VupAne::isDue(uint32_t freque) {
  // With freque 3 the count goes 1, 2, 3; the third call returns true and starts again from 0.
  // Interstitials and paced videos share this one counter, so a call for either moves it on.
  if (++interAd_show_count != freque) return false;
  interAd_show_count = 0;
  return true;
}

void VupAne::showPacedInterstitial(uint32_t freque) {
  // The order matters: on Windows nothing is counted, but elsewhere a call counts even if there is
  // no advert service.
  if (!isWindows() && isDue(freque) && adverts()) adverts()->ShowInterstitial();
}

void VupAne::setDisplayQuality(const std::string& displayQuality) {
  using Quality = Stage::Quality;
  static const std::map<std::string, Quality> qualities{
      {"best", Quality::Best}, {"high", Quality::High}, {"medium", Quality::Medium}, {"low", Quality::Low}};
  const auto quality = qualities.find(displayQuality);
  // An unknown name, or a missing stage, leaves the quality as it was.
  if (quality != qualities.end() && getStage()) getStage()->quality = quality->second;
}

void VupAne::log(const std::string& msg) {
  Trace(msg);
  // The field exists from construction on, so logging works before createLogUI has put it on show.
  txtStatus->SetText(msg);
}

void VupAne::createLogUI(uint32_t fontSize, int yPos, Stage* mc) {
  if (!mc) mc = getStage();
  txtStatus->SetFormat({.font = "Arial", .size = double(fontSize), .color = 0x00ff00});
  txtStatus->SetWordWrap(false);
  txtStatus->SetText("Ready");
  txtStatus->selectable = true;
  txtStatus->SetPosition(0, yPos);
  // The flag is only set once there is a container, so a call without a stage can be repeated
  // later. After the first success, further calls restyle and move the field but do not add it
  // again.
  if (!mc || std::exchange(createdLogUI_, true)) return;
  // It lies across the top of the menu, and must not take the taps meant for the buttons there.
  txtStatus->mouseEnabled = false;
  // The box is a quarter taller than the font: size 30 gives a height of 37.5.
  txtStatus->SetBox({0, 0, Stage::StageWidth, fontSize * 1.25});
  mc->AddChild(txtStatus);
}

}  // namespace pembrin
