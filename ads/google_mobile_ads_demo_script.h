/*
 * Declares the AdMob component, its ad objects and its event handlers. The banner and interstitial
 * are owned through unique pointers, while the rewarded video belongs to the SDK and is only
 * pointed to. The objects are null until onStart creates or fetches them, and the show methods
 * check for that.
 */
#pragma once

#include <memory>

#include "engine/ad_networks.h"
#include "engine/component.h"

// The AdMob adapter: keeps one interstitial and one rewarded video loading or loaded, owns the
// banner, and turns the rewarded event into a payout.
class GoogleMobileAdsDemoScript : public engine::Component {
 public:
  // Claimed in onStart, not at creation, so it can still be empty while other components are being
  // created.
  static inline engine::Ref<GoogleMobileAdsDemoScript> instance;

  // Null again after DestroyBanner.
  std::unique_ptr<engine::AdMob::BannerView> bannerView;
  // Replaced by a new object on each RequestInterstitial, so do not keep a raw pointer to it.
  std::unique_ptr<engine::AdMob::InterstitialAd> interstitial;
  // Not owned: it points at the object returned by Instance() and must not be deleted.
  engine::AdMob::RewardBasedVideoAd* rewardBasedVideo = nullptr;
  engine::AdMob::AdRequest request_reward;
  engine::AdMob::AdRequest request_Inter;
  engine::AdMob::AdRequest request_Banner;

  void onStart() override;

  // Both return true when a loaded ad was shown, and both request another ad in either case.
  bool TryShowInterstitial();
  bool TryShowRewardBasedVideo();
  void RequestRewardBasedVideo();
  void RequestInterstitial();

  void ShowBanner_Top();
  void ShowBanner_TopLeft();
  void ShowBanner_TopRight();
  void ShowBanner_Bottom();
  void ShowBanner_BottomLeft();
  void ShowBanner_BottomRight();
  void ShowBanner_Center();
  // Keeps the view, so a ShowBanner call can bring it back; DestroyBanner releases it.
  void HideBanner();
  void DestroyBanner();

  void HandleAdLoaded(const engine::AdEventArgs& args);
  void HandleAdFailedToLoad(const engine::AdMob::AdFailedToLoad& args);
  void HandleAdOpened(const engine::AdEventArgs& args);
  void HandleAdClosed(const engine::AdEventArgs& args);
  void HandleAdLeftApplication(const engine::AdEventArgs& args);

  void HandleInterstitialLoaded(const engine::AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const engine::AdMob::AdFailedToLoad& args);
  void HandleInterstitialOpened(const engine::AdEventArgs& args);
  void HandleInterstitialClosed(const engine::AdEventArgs& args);
  void HandleInterstitialLeftApplication(const engine::AdEventArgs& args);

  void HandleRewardBasedVideoLoaded(const engine::AdEventArgs& args);
  void HandleRewardBasedVideoFailedToLoad(const engine::AdMob::AdFailedToLoad& args);
  void HandleRewardBasedVideoOpened(const engine::AdEventArgs& args);
  void HandleRewardBasedVideoStarted(const engine::AdEventArgs& args);
  void HandleRewardBasedVideoRewarded(const engine::AdMob::Reward& args);
  void HandleRewardBasedVideoClosed(const engine::AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplication(const engine::AdEventArgs& args);

 private:
  // Requires rewardBasedVideo to be set.
  void AttachRewardedHandlers();
  void CreateBanner();
  // Shared body of the ShowBanner methods, which differ only in the position they pass.
  void PlaceBanner(engine::AdMob::AdPosition position);
};
