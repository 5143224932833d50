#include "ads/u_analytical.h"

#include "ads/analytics_events.h"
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

void UAnalytical::Send(AnalyticsEvent event, int number, bool successful, const std::string& item) {
  LogEvent(analyticsEventText(event, {TotalGamePlayTime, number, successful, item}));
}

void UAnalytical::GameQuitLogEvent() {
  Send(AnalyticsEvent::GameQuit);
}
void UAnalytical::OpenGarageEventLog() {
  Send(AnalyticsEvent::OpenGarage);
}
void UAnalytical::OpenShopEventLog() {
  Send(AnalyticsEvent::OpenShop);
}
void UAnalytical::MissionOrLevelStartedEventLog(int MissionNumber) {
  Send(AnalyticsEvent::MissionStarted, MissionNumber);
}
void UAnalytical::MissionResultEventLog(int LevelScore, bool IsMissionSuccessful) {
  Send(AnalyticsEvent::MissionResult, LevelScore, IsMissionSuccessful);
}
void UAnalytical::ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice) {
  Send(AnalyticsEvent::ItemPurchase, ItemPrice, false, ItemName);
}
void UAnalytical::PauseEventLog() {
  Send(AnalyticsEvent::Pause);
}
void UAnalytical::BackToMenuFromPauseEventLog() {
  Send(AnalyticsEvent::BackToMenuFromPause);
}
void UAnalytical::BackToMenuFromMissionResultEventLog() {
  Send(AnalyticsEvent::BackToMenuFromMissionResult);
}
void UAnalytical::NextFromMissionResultEventLog() {
  Send(AnalyticsEvent::NextFromMissionResult);
}
