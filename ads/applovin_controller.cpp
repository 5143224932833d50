/*
 * Drives the AppLovin plugin: onStart configures it, registers an event receiver and requests the
 * first interstitial and rewarded video. The two show methods return true once a show call has
 * gone through and otherwise request an ad for a later try. Rewards arrive separately as event
 * texts, which onAppLovinEventReceived filters before paying through OnRewardedComplete.
 */
#include "ads/applovin_controller.h"

#include <exception>

#include "ads/ads_loader.h"
#include "ads/applovin_reward_text.h"
#include "ads/on_rewarded_complete.h"
#include "engine/ad_networks.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings.h"

void ApplovinController::onStart() {
  // A duplicate leaves before touching the plugin, so the first controller keeps the event
  // receiver.
  if (instance && instance != this) {
    engine::destroy(object());
    return;
  }
  instance = this;
  // The key is a build setting, handed to the plugin and never written anywhere.
  engine::AppLovin::setSdkKey(engine::Settings::get("ads.applovin.sdkKey"));
  engine::AppLovin::initializeSdk();
  engine::AppLovin::setEventReceiver(
      object().name(), [self = engine::Ref<ApplovinController>(this)](const std::string& ev) {
        if (self) self->onAppLovinEventReceived(ev);
      });
  engine::AppLovin::setRewardedVideoUsername("demo_user");
  engine::AppLovin::preloadInterstitial();
  engine::AppLovin::loadIncentInterstitial();
}

bool ApplovinController::TryShowInterstitial() {
  try {
    if (engine::AppLovin::hasPreloadedInterstitial()) {
      engine::AppLovin::showInterstitial();
      return true;
    }
    engine::AppLovin::preloadInterstitial();
    AdsLoader::LogToPanel("AppLovin interstitial not available yet.");
  } catch (const std::exception& error) {
    // A plugin exception is logged and becomes a false return, so callers see it like an ad that
    // is not ready.
    engine::Log::error(std::string("AppLovin interstitial: ") + error.what());
  }
  return false;
}

bool ApplovinController::TryShowRewardedInterstitial() {
  try {
    if (engine::AppLovin::isIncentInterstitialReady()) {
      IsPreloadingRewardedVideo = false;
      engine::AppLovin::showRewardedInterstitial();
      return true;
    }
    // The flag stays true until a later call finds the video ready and shows it.
    IsPreloadingRewardedVideo = true;
    engine::AppLovin::loadIncentInterstitial();
  } catch (const std::exception& error) {
    engine::Log::error(std::string("AppLovin rewarded video: ") + error.what());
  }
  return false;
}

void ApplovinController::onAppLovinEventReceived(const std::string& ev) {
  AdsLoader::LogToPanel("AppLoving Ads Event - " + ev);
  if (engine::Device::reachability() == engine::Reachability::NotReachable) return;
  if (!AppLovinRewardText::IsApprovedReward(ev)) return;
  AdsLoader::LogToPanel("AppLovin Event Received: " + ev);
  if (OnRewardedComplete::instance) OnRewardedComplete::instance->GiveReward();
  // Requested after an approved reward even when no OnRewardedComplete exists, so another video
  // can be ready.
  engine::AppLovin::loadIncentInterstitial();
}
