#pragma once

#include <string>

#include "ads/analytics_events.h"
#include "ads/play_time_text.h"

// The event operations both the orchestrator and the analytics component offer, with the play
// time they count; each sender says in `SendEvent` where an event goes.
class AnalyticsEventCalls {
 public:
  float TotalGamePlayTime = 0;

  void GameQuitLogEvent();
  void OpenGarageEventLog();
  void OpenShopEventLog();
  void MissionOrLevelStartedEventLog(int MissionNumber);
  void MissionResultEventLog(int LevelScore, bool IsMissionSuccessful);
  void ItemPurchaseEventLog(const std::string& ItemName, int ItemPrice);
  void PauseEventLog();
  void BackToMenuFromPauseEventLog();
  void BackToMenuFromMissionResultEventLog();
  void NextFromMissionResultEventLog();
  static std::string ConvertToTime(float Seconds);

 protected:
  ~AnalyticsEventCalls() = default;
  // Once a frame.
  void advancePlayTime(float seconds);
  virtual void SendEvent(AnalyticsEvent event, const AnalyticsDetails& details) = 0;

 private:
  void send(AnalyticsEvent event, int number = 0, bool successful = false,
            const std::string& item = {});
  PlayTimeText::Clock playTime_;
};
