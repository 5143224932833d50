#include "ads/u_analytical.h"

#include "ads/analytics_text.h"
#include "ads/play_time_text.h"
#include "engine/analytics.h"
#include "engine/time.h"

void UAnalytical::onCreated() {
  engine::Analytics::gameStart();
}

void UAnalytical::onAfterFrame() {
  playTime_.Advance(TotalGamePlayTime, engine::Time::frameDuration());
}

void UAnalytical::onApplicationQuit() {
  GameQuitLogEvent();
}

void UAnalytical::LogEvent(const std::string& Message) {
  engine::Analytics::customEvent(Message);
}

std::string UAnalytical::ConvertToTime(float Seconds) {
  return PlayTimeText::Format(Seconds);
}

void UAnalytical::GameQuitLogEvent() {
  LogEvent("GameQuit_GameplayTime: " + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::OpenGarageEventLog() {
  LogEvent("GarageOpened_GamePlayTime:" + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::OpenShopEventLog() {
  LogEvent("ShopOpened_GameTime:" + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::MissionOrLevelStartedEventLog(int MissionNumber) {
  LogEvent("MissionStarted_MissionNumber:" + std::to_string(MissionNumber) + "_GameTime" +
           ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::MissionResultEventLog(int LevelScore, bool IsMissionSuccessful) {
  LogEvent(AnalyticsText::MissionResult(LevelScore, IsMissionSuccessful));
}
void UAnalytical::ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice) {
  LogEvent(AnalyticsText::ItemPurchase(ItemName, ItemPrice));
}
void UAnalytical::PauseEventLog() {
  LogEvent("GamePaused_AtGameTime:" + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::BackToMenuFromPauseEventLog() {
  LogEvent("BackToMenuFromPause_GameTime:" + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::BackToMenuFromMissionResultEventLog() {
  LogEvent("BackToMenuFromMission_GameTime:" + ConvertToTime(TotalGamePlayTime));
}
void UAnalytical::NextFromMissionResultEventLog() {
  LogEvent("NextMissionFromGameOver_GameTime" + ConvertToTime(TotalGamePlayTime));
}
