/*
 * Starts the Vexo SDK, shows its ads and turns the result of a show into callbacks and a reward.
 * TryShowAd notes whether the zone is the unpaid one and hands over to ShowAd, which stores the
 * callbacks and opens the ad; the SDK's answer then arrives in HandleShowResult. The flag and the
 * callbacks are static, so they are shared by all instances and calls.
 */
#include "ads/vexo_ads_helper.h"

#include <cstdio>
#include <exception>

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "ads/on_rewarded_complete.h"
#include "engine/log.h"
#include "engine/time.h"

namespace {
// An empty std::function throws when called, and ShowAd's callbacks are empty by default.
void run(const VexoAdsHelper::Action& action) {
  if (action) action();
}
}  // namespace

// A missing AdIds instance counts as an empty id. The SDK is initialized only in the last branch,
// so a second start with the SDK already running just logs a message.
void VexoAdsHelper::onStart() {
  const AdIds* ids = AdIds::_instance.get();
  const std::string id = ids ? ids->VexoAdId : std::string();
  if (!isSupported()) {
    engine::Log::warning("Vexo Ads is not supported on the current runtime platform.");
  } else if (isInitialized()) {
    AdsLoader::LogToPanel("Vexo Ads is already initialized.");
  } else if (id.empty()) {
    AdsLoader::LogToPanel(
        "The game ID value is not set. A valid game ID is required to initialize Vexo Ads.");
  } else {
    engine::VexoAds::initialize(id, enableTestMode);
    startTask(LogWhenVexoAdsIsInitialized());
  }
}

// Polls every 0.1 s, so the reported time can be slightly longer than the initialization took.
engine::Task VexoAdsHelper::LogWhenVexoAdsIsInitialized() {
  const double started = engine::Time::sinceStart();
  while (!isInitialized()) co_await engine::waitSeconds(0.1f);
  char text[96];
  std::snprintf(text, sizeof text, "Vexo Ads was initialized in %.1f seconds.",
                engine::Time::sinceStart() - started);
  AdsLoader::LogToPanel(text);
}

bool VexoAdsHelper::isShowing() {
  return engine::VexoAds::isShowing();
}
bool VexoAdsHelper::isSupported() {
  return engine::VexoAds::isSupported();
}
bool VexoAdsHelper::isInitialized() {
  return engine::VexoAds::isInitialized();
}
bool VexoAdsHelper::IsReady() {
  return engine::VexoAds::isReady();
}
bool VexoAdsHelper::IsReady(const std::string& zoneID) {
  return engine::VexoAds::isReady(zoneID);
}

// True means that the show was requested, not that the ad was watched; the outcome comes later
// through HandleShowResult. An exception is logged and reported as false.
bool VexoAdsHelper::TryShowAd(const std::string& zoneID) {
  try {
    isNative = zoneID == "video";
    if (engine::VexoAds::isReady(zoneID)) {
      ShowAd(zoneID);
      return true;
    }
    AdsLoader::LogToPanel(zoneID == "video"
                              ? "Vexo zoneID = video interstitial not available yet."
                              : "Vexo zoneID != video interstitial not available yet.");
  } catch (const std::exception& error) {
    engine::Log::error(std::string("Vexo Ads: ") + error.what());
  }
  return false;
}

// Replaces all four callbacks, so those left out are cleared and none remains from an earlier
// show. If the zone is not ready, only a warning is logged and no callback runs, not even
// onContinue.
void VexoAdsHelper::ShowAd(const std::string& zoneID, Action handleFinished, Action handleSkipped,
                           Action handleFailed, Action onContinue) {
  _handleFinished = std::move(handleFinished);
  _handleSkipped = std::move(handleSkipped);
  _handleFailed = std::move(handleFailed);
  _onContinue = std::move(onContinue);
  if (engine::VexoAds::isReady(zoneID)) {
    engine::Log::info("Showing ad now...");
    // The result belongs to this show: a later try of another placement while it is on
    // screen must not decide whether it pays.
    engine::VexoAds::show(zoneID, [native = isNative](engine::VexoAds::ShowResult result) {
      isNative = native;
      HandleShowResult(result);
    });
  } else {
    engine::Log::warning("Unable to show ad. The ad placement zone " +
                         (zoneID.empty() ? std::string("default") : zoneID) + " is not ready.");
  }
}

// On a finished show the caller's handler runs before the reward. For "video" isNative is true, so
// nothing is paid and the flag is cleared; for another zone started by TryShowAd it is false and
// GiveReward is called.
void VexoAdsHelper::HandleShowResult(engine::VexoAds::ShowResult result) {
  using engine::VexoAds::ShowResult;
  if (result == ShowResult::Finished) {
    AdsLoader::LogToPanel("Vexo Ad Shown Successfully.");
    run(_handleFinished);
    if (isNative) {
      isNative = false;
    } else if (OnRewardedComplete::instance) {
      OnRewardedComplete::instance->GiveReward();
    }
  } else if (result == ShowResult::Skipped) {
    AdsLoader::LogToPanel("Vexo Ad Skipped - No Reward.");
    run(_handleSkipped);
  } else {
    AdsLoader::LogToPanel("Vexo Ad Failed To Show.");
    run(_handleFailed);
  }
  // Runs after each of the three outcomes, once the handler for that outcome has returned.
  run(_onContinue);
}
