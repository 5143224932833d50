#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_placements.h"
#include "ads/analytics_event_calls.h"
#include "engine/component.h"
#include "engine/ref.h"

class GoogleMobileAdsDemoScript;
class UAnalytical;

// The one orchestrator every screen asks for full-screen ads. It survives scene loads; a copy
// brought along by a reloaded scene removes itself so counters carry on from the first.
class AdsLoader : public engine::Component, public AnalyticsEventCalls {
 public:
  static inline engine::Ref<AdsLoader> instance;

  engine::Ref<UAnalytical> Analyticals;
  std::vector<std::string> NotificationStrings = std::vector<std::string>(7);
  bool DebugPackage = false;
  bool SendNotifications = false;

  const std::string DefaultAdsSequenceTemplete =
      "0,1,2,3,0,2,1,3,1,2,0,3,0,1,2,3,1,2,0,3,2,0,1,3,0,2,1,3,0,1,2,3";
  std::string RemoteSettingSequence;
  std::vector<std::int32_t> intSequence;
  std::vector<std::string> splitstr;

  AdSequence MainMenuSequence{};
  AdSequence PauseMenuSequence{};
  AdSequence PauseRestartSequence{};
  AdSequence PauseHomeSequence{};
  AdSequence GameOverHomeSequence{};
  AdSequence GameOverNextSequence{};
  AdSequence GameOverRestartSequence{};
  AdSequence FreeCashSequence{};

  std::int32_t MainMenu_Ads_Counter = 0;
  std::int32_t PauseMenuAds_Counter = 0;
  std::int32_t Pause_RestartAds_Counter = 0;
  std::int32_t Pause_HomeAds_Counter = 0;
  std::int32_t GameOver_HomeAds_Counter = 0;
  std::int32_t GameOver_NextAds_Counter = 0;
  std::int32_t GameOver_RestartAds_Counter = 0;
  std::int32_t FreeCash_Counter = 0;

  void onCreated() override;
  void onStart() override;
  void onAfterFrame() override;

  // Placements: nothing is returned and nobody waits for the ad.
  void MainMenu_Ads();
  void PauseMenuAds();
  void Pause_RestartAds();
  void Pause_HomeAds();
  void GameOver_HomeAds();
  void GameOver_NextAds();
  void GameOver_RestartAds();
  void FreeCash();
  void DoubleDailyReward();

  // Internal steps, public so that scenes and tests can drive them.
  void ParseSequences();
  void RequestAdSequence(const AdPlacement& placement);
  void RunIntertitialSequence(const AdSequence& adsequence, std::int32_t counter);
  void RunVideoAdSequence(const AdSequence& adsequence, std::int32_t counter);
  bool RequestInterstitialAd(std::int32_t adid);
  bool RequestVideoAd(std::int32_t adid);

  // The AdMob banner, switched by the remote "AdsAmount".
  void ShowBanner_Top();
  void ShowBanner_TopLeft();
  void ShowBanner_TopRight();
  void ShowBanner_Bottom();
  void ShowBanner_BottomLeft();
  void ShowBanner_BottomRight();
  void ShowBanner_Center();
  void HideBanner();
  void DestroyBanners();

  // Direct shows for buttons bound in a scene: no sequence, no counter.
  void ShowVexo_VideoAd();
  void ShowVexo_RewardedVideo();
  void ShowAdmob_Onnly();
  void ShowAdmob_Rewarded();
  void ShowApplovinBannerAd();
  void ShowApplovinInterstitialAd();
  void ShowApplovinRewarded();
  void ShowIronSourceInterstitial();
  void ShowIronSourceRewarded();

  // The shared on-screen debug log of the ad, reward and notification components.
  void Log(const std::string& lg);
  // Writes through the orchestrator's log when there is one.
  static void LogToPanel(const std::string& lg);

  // Social SDK callbacks.
  void OnInitComplete();
  void OnHideVexo(bool isGameShown);

 private:
  void GuardedPlacement(AdPlacementId id);
  bool AskNetwork(std::int32_t adid, const std::function<bool()>& show);
  void ForwardToBanner(void (GoogleMobileAdsDemoScript::*operation)());
  // A custom event through `Analyticals` plus a social app event.
  void SendEvent(AnalyticsEvent event, const AnalyticsDetails& details) override;

  std::set<std::int32_t> failedNetworks_;
};
