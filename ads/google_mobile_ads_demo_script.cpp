/*
 * Runs AdMob for the game: onStart claims the singleton slot, initializes the SDK, then sets up
 * the rewarded video, the hidden banner and the interstitial. Listeners are attached before each
 * first load, so its result cannot arrive unheard. The show methods present a loaded ad and
 * request the next one, or request one and return false. Banner methods move or hide the one view
 * that CreateBanner made. Event handlers write to the log and often to the loader's panel; only
 * the rewarded handler changes game state, through OnRewardedComplete.
 */
#include "ads/google_mobile_ads_demo_script.h"

#include <sstream>

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "ads/on_rewarded_complete.h"
#include "engine/log.h"

using engine::AdEventArgs;
using engine::AdMob::AdFailedToLoad;
using engine::AdMob::AdPosition;
using Self = GoogleMobileAdsDemoScript;

namespace {
// Listeners hold the adapter weakly: an SDK event that arrives after the adapter is gone is
// dropped.
template <class Arg>
std::function<void(const Arg&)> bind(Self& self, void (Self::*handler)(const Arg&)) {
  // The handler is stored as a member pointer and called only after the reference resolves to a
  // live adapter.
  return [ref = engine::Ref<Self>(self), handler](const Arg& args) {
    if (Self* s = ref.get()) (s->*handler)(args);
  };
}

// Selects an ad unit id by member pointer. Ids are read at each use, and a missing AdIds instance
// gives an empty string.
std::string id(std::string AdIds::*field) {
  const AdIds* ids = AdIds::_instance.get();
  return ids ? ids->*field : std::string();
}

void console(const std::string& line) {
  engine::Log::info(line);
}

void debug(const std::string& line) {
  AdsLoader::LogToPanel(line);
}

std::string amountText(double amount) {
  // Stream formatting drops trailing zeros: 10.0 becomes "10", where std::to_string would give
  // "10.000000".
  std::ostringstream out;
  out << amount;
  return out.str();
}
}  // namespace

void Self::onStart() {
  // A duplicate adapter must stop here, or it would initialize the SDK again and replace the
  // listeners on the shared rewarded video.
  if (instance && instance != this) {
    engine::destroy(object());
    return;
  }
  instance = this;
  engine::AdMob::initialize(id(&AdIds::AdmobAppId));
  // Default requests carry no targeting set here; the same three objects are reused for later
  // loads.
  request_reward = {};
  request_Inter = {};
  request_Banner = {};
  // Must come before AttachRewardedHandlers, which uses the pointer without a null check.
  rewardBasedVideo = &engine::AdMob::RewardBasedVideoAd::Instance();
  AttachRewardedHandlers();
  CreateBanner();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

// Needed once only, since the same rewarded object serves every load, unlike the interstitial,
// which gets new listeners with each new object.
void Self::AttachRewardedHandlers() {
  rewardBasedVideo->setListeners({
      .loaded = bind(*this, &Self::HandleRewardBasedVideoLoaded),
      .opened = bind(*this, &Self::HandleRewardBasedVideoOpened),
      .started = bind(*this, &Self::HandleRewardBasedVideoStarted),
      .closed = bind(*this, &Self::HandleRewardBasedVideoClosed),
      .leftApplication = bind(*this, &Self::HandleRewardBasedVideoLeftApplication),
      .failedToLoad = bind(*this, &Self::HandleRewardBasedVideoFailedToLoad),
      .rewarded = bind(*this, &Self::HandleRewardBasedVideoRewarded),
  });
}

void Self::CreateBanner() {
  bannerView =
      std::make_unique<engine::AdMob::BannerView>(id(&AdIds::AdmobBannerId), AdPosition::Bottom);
  // The initializers must keep the declaration order of the listener fields, here and in the other
  // two listener tables.
  bannerView->setListeners({
      .loaded = bind(*this, &Self::HandleAdLoaded),
      .opened = bind(*this, &Self::HandleAdOpened),
      .closed = bind(*this, &Self::HandleAdClosed),
      .leftApplication = bind(*this, &Self::HandleAdLeftApplication),
      .failedToLoad = bind(*this, &Self::HandleAdFailedToLoad),
  });
  bannerView->loadAd(request_Banner);
  // The banner loads out of sight and appears when one of the ShowBanner methods places it.
  bannerView->hide();
}

void Self::RequestRewardBasedVideo() {
  // The check makes a call before onStart do nothing, as the pointer is still null then.
  if (rewardBasedVideo) rewardBasedVideo->load(request_reward, id(&AdIds::AdmobRewardedVideoId));
}

void Self::RequestInterstitial() {
  // Each request creates a new ad object, and the assignment releases the previous one. Listeners
  // therefore have to be attached again before load.
  interstitial = std::make_unique<engine::AdMob::InterstitialAd>(id(&AdIds::AdmobInterstitialId));
  interstitial->setListeners({
      .loaded = bind(*this, &Self::HandleInterstitialLoaded),
      .opened = bind(*this, &Self::HandleInterstitialOpened),
      .closed = bind(*this, &Self::HandleInterstitialClosed),
      .leftApplication = bind(*this, &Self::HandleInterstitialLeftApplication),
      .failedToLoad = bind(*this, &Self::HandleInterstitialFailedToLoad),
  });
  interstitial->load(request_Inter);
}

bool Self::TryShowInterstitial() {
  if (interstitial && interstitial->isLoaded()) {
    interstitial->show();
    // The next ad is requested right after the show call, because the closed handler only reports
    // and requests nothing.
    RequestInterstitial();
    return true;
  }
  // A miss also requests an ad, so a later call has a chance; false lets the caller turn to
  // another network.
  RequestInterstitial();
  debug("Admob interstitial not available yet.");
  return false;
}

bool Self::TryShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
    // Loads again on the same shared object, so its listeners stay in place.
    RequestRewardBasedVideo();
    return true;
  }
  // The miss is not written to the panel here, unlike in the interstitial version.
  RequestRewardBasedVideo();
  return false;
}

// Banner.

void Self::PlaceBanner(AdPosition position) {
  // After DestroyBanner, or before onStart, there is no view and the ShowBanner calls do nothing.
  if (!bannerView) return;
  // The position is set before show, so the banner does not first appear at its old place.
  bannerView->setPosition(position);
  bannerView->show();
}

void Self::ShowBanner_Top() {
  PlaceBanner(AdPosition::Top);
}
void Self::ShowBanner_TopLeft() {
  PlaceBanner(AdPosition::TopLeft);
}
void Self::ShowBanner_TopRight() {
  PlaceBanner(AdPosition::TopRight);
}
void Self::ShowBanner_Bottom() {
  PlaceBanner(AdPosition::Bottom);
}
void Self::ShowBanner_BottomLeft() {
  PlaceBanner(AdPosition::BottomLeft);
}
void Self::ShowBanner_BottomRight() {
  PlaceBanner(AdPosition::BottomRight);
}
void Self::ShowBanner_Center() {
  PlaceBanner(AdPosition::Center);
}
void Self::HideBanner() {
  if (bannerView) bannerView->hide();
}
void Self::DestroyBanner() {
  if (!bannerView) return;
  // The SDK's view is destroyed explicitly before the wrapper is released. The null pointer
  // afterwards turns later show, hide and destroy calls into no-ops; nothing here creates the
  // banner again except onStart.
  bannerView->destroy();
  bannerView.reset();
}

// Banner events.

void Self::HandleAdLoaded(const AdEventArgs&) {
  console("HandleAdLoaded event received");
}
// Banner failures are only logged; no handler here requests another load.
void Self::HandleAdFailedToLoad(const AdFailedToLoad& args) {
  console("HandleFailedToReceiveAd event received with message: " + args.message);
}
void Self::HandleAdOpened(const AdEventArgs&) {
  console("HandleAdOpened event received");
}
void Self::HandleAdClosed(const AdEventArgs&) {
  console("HandleAdClosed event received");
}
void Self::HandleAdLeftApplication(const AdEventArgs&) {
  console("HandleAdLeftApplication event received");
}

// Interstitial events.

void Self::HandleInterstitialLoaded(const AdEventArgs& args) {
  console("HandleInterstitialLoaded event received");
  debug("Google Mobile Interstitial Ads Loaded Event Received: " + args.text);
}
// The log gets the error message, while the panel gets the event's general text. No retry starts
// here; the next TryShowInterstitial makes the request.
void Self::HandleInterstitialFailedToLoad(const AdFailedToLoad& args) {
  console("HandleInterstitialFailedToLoad event received with message: " + args.message);
  debug("Google Mobile Interstitial Ads Event Received Failed To Load: " + args.text);
}
void Self::HandleInterstitialOpened(const AdEventArgs& args) {
  console("HandleInterstitialOpened event received");
  debug("Google Mobile Interstitial Ad Open Event Received: " + args.text);
}
void Self::HandleInterstitialClosed(const AdEventArgs& args) {
  console("HandleInterstitialClosed event received");
  debug("Google Mobile Interstitial Ad Close Event Received: " + args.text);
}
void Self::HandleInterstitialLeftApplication(const AdEventArgs&) {
  console("HandleInterstitialLeftApplication event received");
}

// Rewarded-video events.

void Self::HandleRewardBasedVideoLoaded(const AdEventArgs& args) {
  console("HandleRewardBasedVideoLoaded event received");
  debug("Google Mobile Rewarded Ad Loaded Event Received: " + args.text);
}
// As with interstitials, the next request waits for a show attempt.
void Self::HandleRewardBasedVideoFailedToLoad(const AdFailedToLoad& args) {
  console("HandleRewardBasedVideoFailedToLoad event received with message: " + args.message);
  debug("Google Mobile Rewarded Ad Failed To Load Event Received: " + args.text);
}
void Self::HandleRewardBasedVideoOpened(const AdEventArgs& args) {
  console("HandleRewardBasedVideoOpened event received");
  debug("Google Mobile Rewarded Ad Open Event Received: " + args.text);
}
void Self::HandleRewardBasedVideoStarted(const AdEventArgs& args) {
  console("HandleRewardBasedVideoStarted event received");
  debug("Google Mobile Rewarded Ad Started Event Received: " + args.text);
}
void Self::HandleRewardBasedVideoRewarded(const engine::AdMob::Reward& args) {
  console("HandleRewardBasedVideoRewarded event received for " + amountText(args.amount) + " " +
          args.type);
  // The network's amount and type are only logged; the coins paid are decided by
  // OnRewardedComplete from its pending flags.
  if (OnRewardedComplete::instance) OnRewardedComplete::instance->GiveReward();
  debug("Google Mobile Rewarded Ad Give Reward Event Received: " + args.text);
}
// Closing pays nothing, so a video closed without a rewarded event leaves the pending flags as
// they were.
void Self::HandleRewardBasedVideoClosed(const AdEventArgs& args) {
  console("HandleRewardBasedVideoClosed event received");
  debug("Google Mobile Rewarded Ad Closed Event Received: " + args.text);
}
void Self::HandleRewardBasedVideoLeftApplication(const AdEventArgs&) {
  console("HandleRewardBasedVideoLeftApplication event received");
}
