#pragma once

#include <string>

#include "ads/analytics_event_calls.h"
#include "engine/component.h"

// Sends custom analytics events, the game-start event when created and the quit event when the
// application ends; keeps its own play-time counter.
class UAnalytical : public engine::Component, public AnalyticsEventCalls {
 public:
  void onCreated() override;
  void onAfterFrame() override;
  void onApplicationQuit() override;

  void LogEvent(const std::string& Message);

 private:
  void SendEvent(AnalyticsEvent event, const AnalyticsDetails& details) override;
};
