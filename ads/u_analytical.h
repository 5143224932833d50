#pragma once

#include <string>

#include "ads/analytics_events.h"
#include "ads/play_time_text.h"
#include "engine/component.h"

// Sends custom analytics events, the game-start event when created and the quit event when the
// application ends; keeps its own play-time counter.
class UAnalytical : public engine::Component {
 public:
  float TotalGamePlayTime = 0;

  void onCreated() override;
  void onAfterFrame() override;
  void onApplicationQuit() override;

  void LogEvent(const std::string& Message);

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

 private:
  // Sends the event with the play time so far and what else it tells.
  void Send(AnalyticsEvent event, int number = 0, bool successful = false,
            const std::string& item = {});
  PlayTimeText::Clock playTime_;
};
