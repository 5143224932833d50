#pragma once

#include <string>

// Every analytics event the game sends. The orchestrator and the analytics component send each
// one with their own texts (kept word for word, as dashboards match them); the orchestrator adds
// a social app event.
enum class AnalyticsEvent {
  GameQuit,
  OpenGarage,
  OpenShop,
  MissionStarted,
  MissionResult,
  ItemPurchase,
  Pause,
  BackToMenuFromPause,
  BackToMenuFromMissionResult,
  NextFromMissionResult,
};

// What an event tells besides its name.
struct AnalyticsDetails {
  float playTime = 0;
  // The mission number, the score or the price.
  int number = 0;
  bool successful = false;
  std::string item;
};

struct AppEvent {
  // Nothing is sent when it is null.
  const char* name;
  float valueToSum;
  const char* parameter;
  const char* description;
};

std::string orchestratorEventText(AnalyticsEvent event, const AnalyticsDetails& details);
std::string analyticsEventText(AnalyticsEvent event, const AnalyticsDetails& details);
AppEvent appEventOf(AnalyticsEvent event, const AnalyticsDetails& details);
