#include "ads/ads_loader.h"

void AdsLoader::onCreated() {
  if (!instance)
    instance = this;
}
void AdsLoader::onStart() {}
void AdsLoader::onAfterFrame() {}

void AdsLoader::MainMenu_Ads() {}
void AdsLoader::PauseMenuAds() {}
void AdsLoader::Pause_RestartAds() {}
void AdsLoader::Pause_HomeAds() {}
void AdsLoader::GameOver_HomeAds() {}
void AdsLoader::GameOver_NextAds() {}
void AdsLoader::GameOver_RestartAds() {}
void AdsLoader::FreeCash() {}
void AdsLoader::DoubleDailyReward() {}

void AdsLoader::ParseSequences() {}
void AdsLoader::RequestAdSequence(const AdSequence&, std::string_view) {}
void AdsLoader::RunIntertitialSequence(const AdSequence&, std::int32_t) {}
void AdsLoader::RunVideoAdSequence(const AdSequence&, std::int32_t) {}
bool AdsLoader::RequestInterstitialAd(std::int32_t) {
  return false;
}
bool AdsLoader::RequestVideoAd(std::int32_t) {
  return false;
}

void AdsLoader::ShowBanner_Top() {}
void AdsLoader::ShowBanner_TopLeft() {}
void AdsLoader::ShowBanner_TopRight() {}
void AdsLoader::ShowBanner_Bottom() {}
void AdsLoader::ShowBanner_BottomLeft() {}
void AdsLoader::ShowBanner_BottomRight() {}
void AdsLoader::ShowBanner_Center() {}
void AdsLoader::HideBanner() {}
void AdsLoader::DestroyBanners() {}

void AdsLoader::ShowVexo_VideoAd() {}
void AdsLoader::ShowVexo_RewardedVideo() {}
void AdsLoader::ShowAdmob_Onnly() {}
void AdsLoader::ShowAdmob_Rewarded() {}
void AdsLoader::ShowApplovinBannerAd() {}
void AdsLoader::ShowApplovinInterstitialAd() {}
void AdsLoader::ShowApplovinRewarded() {}
void AdsLoader::ShowIronSourceInterstitial() {}
void AdsLoader::ShowIronSourceRewarded() {}

void AdsLoader::Log(const std::string&) {}
void AdsLoader::OnInitComplete() {}
void AdsLoader::OnHideVexo(bool) {}

void AdsLoader::GameQuitLogEvent() {}
void AdsLoader::OpenGarageEventLog() {}
void AdsLoader::OpenShopEventLog() {}
void AdsLoader::MissionOrLevelStartedEventLog(int) {}
void AdsLoader::MissionResultEventLog(int, bool) {}
void AdsLoader::ItemPurchaseEventLog(const std::string&, int) {}
void AdsLoader::PauseEventLog() {}
void AdsLoader::BackToMenuFromPauseEventLog() {}
void AdsLoader::BackToMenuFromMissionResultEventLog() {}
void AdsLoader::NextFromMissionResultEventLog() {}
std::string AdsLoader::ConvertToTime(float) {
  return "0:0:0";
}
