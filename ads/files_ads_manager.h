/*
 * Declares the ironSource component in three groups: lifecycle hooks, show methods and SDK event
 * handlers. The handlers are public but are meant to be reached through the table that
 * Subscriptions builds and onStart registers.
 */
#pragma once

#include "engine/ad_networks.h"
#include "engine/component.h"

// The ironSource adapter. Its SDK keeps the rewarded video by itself; the adapter keeps an
// interstitial loading.
class FilesAdsManager : public engine::Component {
 public:
  // Set by the first adapter created, before its onStart runs.
  static inline engine::Ref<FilesAdsManager> instance;
  // Written by the availability event alone; false until the SDK first reports.
  bool _isRewardedAvailable = false;

  void onCreated() override;
  void onStart() override;
  void onApplicationPause(bool paused) override;

  // The bool versions leave the fallback to the caller; the void ones below handle it themselves.
  bool _showInterstitialAd();
  bool _showRewardedVideoAd();
  void showInterstitialAd();
  void showRewardedVideoAd();

  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const engine::IronSource::Error& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const engine::IronSource::Error& error);
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(const engine::IronSource::Placement& placement);
  void RewardedVideoAdShowFailedEvent(const engine::IronSource::Error& error);

 private:
  engine::IronSource::Events Subscriptions();
};
