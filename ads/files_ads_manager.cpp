/*
 * Adapts the ironSource SDK to the game's ad flow: onStart starts both ad units, requests the
 * first interstitial and hands over a table of callbacks bound to this component. The underscore
 * show methods tell the caller by their result whether an ad was there, while the plain ones deal
 * with a missing ad themselves, through AdsLoader or a toast. Callbacks write to the log and,
 * except for a failed rewarded show, to the loader's panel. Three also act: a closed interstitial
 * loads the next one, an availability change updates the flag, and a reward event pays out.
 */
#include "ads/files_ads_manager.h"

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "ads/on_rewarded_complete.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/toast.h"

namespace IS = engine::IronSource;
using Self = FilesAdsManager;

namespace {
constexpr const char* kPrefix = "FilesAdsManager --> Callback: ";

void console(const std::string& line) {
  engine::Log::info(kPrefix + line);
}

void debug(const std::string& line) {
  AdsLoader::LogToPanel(line);
}

const char* flag(bool value) {
  return value ? "True" : "False";
}

// SDK events hold the adapter weakly, so a late event for a removed adapter is dropped.
template <class... Args>
std::function<void(Args...)> bind(Self& self, void (Self::*handler)(Args...)) {
  // Args keeps the handler's own parameter types, so an Error or Placement declared as a const
  // reference is passed on without a copy. The reference is resolved at each call, not when the
  // table is built.
  return [ref = engine::Ref<Self>(self), handler](Args... args) {
    if (Self* s = ref.get()) (s->*handler)(args...);
  };
}
}  // namespace

void Self::onCreated() {
  // The first adapter created keeps the slot; a later one does not replace it while it is set.
  if (!instance) instance = this;
}

void Self::onStart() {
  const AdIds* ids = AdIds::_instance.get();
  // Without an AdIds instance the key is an empty string, and the setup calls below still run with
  // it.
  const std::string key = ids ? ids->IronSourceAdId : std::string();
  IS::init(key, IS::AdUnit::RewardedVideo);
  IS::init(key, IS::AdUnit::Interstitial);
  IS::loadInterstitial();
  IS::setEvents(Subscriptions());
  IS::validateIntegration();
}

IS::Events Self::Subscriptions() {
  // Designated initializers must follow the order in which the fields are declared in IS::Events,
  // so a new callback has to be inserted at its matching place.
  return {
      .interstitialAdReady = bind(*this, &Self::InterstitialAdReadyEvent),
      .interstitialAdShowSucceeded = bind(*this, &Self::InterstitialAdShowSucceededEvent),
      .interstitialAdClicked = bind(*this, &Self::InterstitialAdClickedEvent),
      .interstitialAdOpened = bind(*this, &Self::InterstitialAdOpenedEvent),
      .interstitialAdClosed = bind(*this, &Self::InterstitialAdClosedEvent),
      .interstitialAdLoadFailed = bind(*this, &Self::InterstitialAdLoadFailedEvent),
      .interstitialAdShowFailed = bind(*this, &Self::InterstitialAdShowFailedEvent),
      .rewardedVideoAdOpened = bind(*this, &Self::RewardedVideoAdOpenedEvent),
      .rewardedVideoAdClosed = bind(*this, &Self::RewardedVideoAdClosedEvent),
      .rewardedVideoAdStarted = bind(*this, &Self::RewardedVideoAdStartedEvent),
      .rewardedVideoAdEnded = bind(*this, &Self::RewardedVideoAdEndedEvent),
      .rewardedVideoAvailabilityChanged = bind(*this, &Self::RewardedVideoAvailabilityChangedEvent),
      .rewardedVideoAdRewarded = bind(*this, &Self::RewardedVideoAdRewardedEvent),
      .rewardedVideoAdShowFailed = bind(*this, &Self::RewardedVideoAdShowFailedEvent),
  };
}

void Self::onApplicationPause(bool paused) {
  // The SDK needs to hear of both pausing and resuming, so the value is forwarded in either case.
  IS::onApplicationPause(paused);
}

// Returns true only when an ad was ready and the show call was made. On false a load has been
// requested, so the caller can try another network now and this one again later.
bool Self::_showInterstitialAd() {
  if (IS::isInterstitialReady()) {
    IS::showInterstitial();
    return true;
  }
  IS::loadInterstitial();
  debug("IronSource interstitial not available yet.");
  return false;
}

// Unlike the interstitial version this requests nothing on a miss, because the SDK fetches
// rewarded videos by itself.
bool Self::_showRewardedVideoAd() {
  if (IS::isRewardedVideoAvailable()) {
    IS::showRewardedVideo();
    return true;
  }
  return false;
}

// Returns nothing, so the caller cannot choose a fallback; a miss is passed on to AdsLoader here
// instead.
void Self::showInterstitialAd() {
  if (IS::isInterstitialReady()) {
    IS::showInterstitial();
    return;
  }
  // The load is requested before the fallback runs, so the next call may find an ironSource ad
  // ready.
  IS::loadInterstitial();
  if (AdsLoader::instance) AdsLoader::instance->ShowVexo_VideoAd();
}

void Self::showRewardedVideoAd() {
  if (IS::isRewardedVideoAvailable()) {
    IS::showRewardedVideo();
    return;
  }
  engine::Log::info("FilesAdsManager --> showRewardedVideoAdEpicWin() no rewarded available");
  // The player sees the toast only when the stored free-cash preference is exactly "Yes"; for
  // other values the miss appears in the log alone.
  if (engine::Preferences::getString(PrefKeys::kIsFreeCash) == "Yes")
    engine::Toast::show("Sorry! No Video Available.");
}

// SDK events.

void Self::InterstitialAdReadyEvent() {
  console("InterstitialAdReadyEvent()");
  debug("IronSource Interstitial Ad Ready Event Received.");
}
// A failed load is only reported, not retried. The next request comes from a show method that
// finds no interstitial ready.
void Self::InterstitialAdLoadFailedEvent(const IS::Error& error) {
  console("InterstitialAdLoadFailedEvent() - Error: " + error.text());
  debug("IronSource Interstitial Ad Failed To Load Event Received: " + error.text());
}
void Self::InterstitialAdShowSucceededEvent() {
  console("InterstitialAdShowSucceededEvent()");
  debug("IronSource Interstitial Ad Show Successful Event Received.");
}
// No new load starts here either; the show methods request one when they next find nothing ready.
void Self::InterstitialAdShowFailedEvent(const IS::Error& error) {
  console("InterstitialAdShowFailedEvent() error: " + error.text());
  debug("IronSource Interstitial Ad Failed To Show Event Received: " + error.text());
}
void Self::InterstitialAdClickedEvent() {
  console("InterstitialAdClickedEvent()");
  debug("IronSource Interstitial Ad Click Event.");
}
void Self::InterstitialAdOpenedEvent() {
  console("InterstitialAdOpenedEvent()");
  debug("IronSource Interstitial Ad Open Event Received.");
}
void Self::InterstitialAdClosedEvent() {
  console("InterstitialAdClosedEvent()");
  debug("IronSource Interstitial Ad Close Event Received.");
  // A shown interstitial is used up, so the next is requested as soon as this one closes.
  IS::loadInterstitial();
}
void Self::RewardedVideoAdOpenedEvent() {
  console("RewardedVideoAdOpenedEvent()");
  debug("IronSource Rewarded Ad Open Event Received.");
}
void Self::RewardedVideoAdClosedEvent() {
  console("RewardedVideoAdClosedEvent()");
  debug("IronSource Rewarded Ad Close Event Received.");
}
void Self::RewardedVideoAvailabilityChangedEvent(bool available) {
  console(std::string("RewardedVideoAvailabilityChangedEvent() available:") + flag(available));
  // Records the last state reported by the SDK. The show methods here do not read it but ask the
  // SDK directly.
  _isRewardedAvailable = available;
  debug(std::string("IronSource Rewarded Ad Availability Changed ") + flag(available) +
        " Event Received.");
}
void Self::RewardedVideoAdStartedEvent() {
  console("RewardedVideoAdStartedEvent()");
  debug("IronSource Rewarded Ad Started Event Received.");
}
void Self::RewardedVideoAdEndedEvent() {
  console("RewardedVideoAdEndedEvent()");
  debug("IronSource Rewarded Ad Ended Event Received.");
}
void Self::RewardedVideoAdRewardedEvent(const IS::Placement& placement) {
  // The payout depends on what OnRewardedComplete finds pending, not on the placement, which is
  // only logged. Without an instance nothing is paid, but the event is still reported.
  if (OnRewardedComplete::instance) OnRewardedComplete::instance->GiveReward();
  console("RewardedVideoAdRewardedEvent() placement: " + placement.text());
  debug("IronSource Rewarded Ad Give Reward Event Received.");
}
void Self::RewardedVideoAdShowFailedEvent(const IS::Error& error) {
  console("RewardedVideoAdShowFailedEvent() error: " + error.text());
}
