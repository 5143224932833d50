/*
 * Connects the component callbacks and the inherited event calls to the engine's analytics. Typed
 * events are turned into text in SendEvent and go out through LogEvent.
 */
#include "ads/u_analytical.h"

#include "ads/analytics_events.h"
#include "engine/analytics.h"
#include "engine/time.h"

void UAnalytical::onCreated() {
  engine::Analytics::gameStart();
}

void UAnalytical::onAfterFrame() {
  advancePlayTime(engine::Time::frameDuration());
}

void UAnalytical::onApplicationQuit() {
  GameQuitLogEvent();
}

void UAnalytical::LogEvent(const std::string& Message) {
  engine::Analytics::customEvent(Message);
}

void UAnalytical::SendEvent(AnalyticsEvent event, const AnalyticsDetails& details) {
  LogEvent(analyticsEventText(event, details));
}
