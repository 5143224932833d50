#include "ads/applovin_controller.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "ads/ads_loader.h"
#include "ads/on_rewarded_complete.h"
#include "engine/ad_networks.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace {
constexpr const char* kRewardApproved = "REWARDAPPROVEDINFO";

bool readsAsNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         std::isfinite(value);
}

// The approval names its amount in the second "|" field; a text that does not is no reward.
bool isWellFormedApproval(const std::string& ev) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t bar = ev.find('|'); bar != std::string::npos; bar = ev.find('|', start)) {
    fields.push_back(ev.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(ev.substr(start));
  return fields.size() >= 3 && readsAsNumber(fields[1]);
}
}  // namespace

void ApplovinController::onStart() {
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
  if (ev.find(kRewardApproved) == std::string::npos || !isWellFormedApproval(ev)) return;
  AdsLoader::LogToPanel("AppLovin Event Received: " + ev);
  if (OnRewardedComplete::instance) OnRewardedComplete::instance->GiveReward();
  engine::AppLovin::loadIncentInterstitial();
}
