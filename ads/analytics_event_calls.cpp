/*
 * Turns each named game event into one call of the virtual SendEvent, adding the play time counted
 * so far. The deriving class calls advancePlayTime each frame and decides in SendEvent where the
 * event goes.
 */
#include "ads/analytics_event_calls.h"

void AnalyticsEventCalls::advancePlayTime(float seconds) {
  playTime_.Advance(TotalGamePlayTime, seconds);
}

// The braces fill AnalyticsDetails by position, so this order must follow its fields: play time,
// number, success, item.
void AnalyticsEventCalls::send(AnalyticsEvent event, int number, bool successful,
                               const std::string& item) {
  SendEvent(event, {TotalGamePlayTime, number, successful, item});
}

std::string AnalyticsEventCalls::ConvertToTime(float Seconds) {
  return PlayTimeText::Format(Seconds);
}

void AnalyticsEventCalls::GameQuitLogEvent() {
  send(AnalyticsEvent::GameQuit);
}
void AnalyticsEventCalls::OpenGarageEventLog() {
  send(AnalyticsEvent::OpenGarage);
}
void AnalyticsEventCalls::OpenShopEventLog() {
  send(AnalyticsEvent::OpenShop);
}
void AnalyticsEventCalls::MissionOrLevelStartedEventLog(int MissionNumber) {
  send(AnalyticsEvent::MissionStarted, MissionNumber);
}
void AnalyticsEventCalls::MissionResultEventLog(int LevelScore, bool IsMissionSuccessful) {
  // The score travels in the general number field.
  send(AnalyticsEvent::MissionResult, LevelScore, IsMissionSuccessful);
}
void AnalyticsEventCalls::ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice) {
  // The price takes the number field; false only fills the place before the item name, as a
  // purchase has no outcome to report.
  send(AnalyticsEvent::ItemPurchase, ItemPrice, false, ItemName);
}
void AnalyticsEventCalls::PauseEventLog() {
  send(AnalyticsEvent::Pause);
}
void AnalyticsEventCalls::BackToMenuFromPauseEventLog() {
  send(AnalyticsEvent::BackToMenuFromPause);
}
void AnalyticsEventCalls::BackToMenuFromMissionResultEventLog() {
  send(AnalyticsEvent::BackToMenuFromMissionResult);
}
void AnalyticsEventCalls::NextFromMissionResultEventLog() {
  send(AnalyticsEvent::NextFromMissionResult);
}
