/*
 * Holds the wording of the analytics events in one table with a row per event. The two text
 * functions differ only in which prefix column they read: a prefix gets the formatted play time
 * appended, and a null one sends the event to composedText. appEventOf builds the social event
 * from the same row, so a new event needs a row here and, if a prefix is null, a case there.
 */
#include "ads/analytics_events.h"

#include "ads/analytics_text.h"
#include "ads/play_time_text.h"

namespace {

constexpr const char* kContentView = "fb_mobile_content_view";
constexpr const char* kDescription = "fb_description";
constexpr const char* kFromResultScreen = "back to menu from mission or level complete screen";

// What the app event adds up: nothing, the play time, or the event's number.
enum class Sum { Nothing, PlayTime, Number };

// A text is its prefix followed by the play time; events without a prefix compose their own.
struct EventRow {
  // Null sends the event to composedText. The two senders may differ: MissionStarted has a prefix
  // for the orchestrator and none for the analytics component.
  const char* orchestratorPrefix;
  const char* analyticsPrefix;
  // Null means the event has no social app event.
  const char* appEvent;
  Sum sum;
  const char* parameter;
  const char* description;
};

// In the order of AnalyticsEvent.
constexpr EventRow kEvents[] = {
    {"GameQuit_GameplayTime: ", "GameQuit_GameplayTime: ", nullptr, Sum::Nothing, "", ""},
    {"GarageOpened", "GarageOpened_GamePlayTime:", kContentView, Sum::PlayTime, kDescription,
     "Garage Opened"},
    {"ShopOpened:", "ShopOpened_GameTime:", kContentView, Sum::PlayTime, kDescription,
     "Shop Opened"},
    {"MissionStarted", nullptr, kContentView, Sum::PlayTime, "fb_level",
     "Mission or Level Started"},
    {nullptr, nullptr, "fb_mobile_level_achieved", Sum::Number, kDescription,
     "Mission or Level Complete"},
    {nullptr, nullptr, "fb_mobile_purchase", Sum::Number, kDescription,
     "Item or feature Purchased"},
    {"GamePaused_AtGameTime:", "GamePaused_AtGameTime:", kContentView, Sum::PlayTime, kDescription,
     "Game Paused"},
    {"BackToMenuFromPause_GameTime:", "BackToMenuFromPause_GameTime:", kContentView, Sum::PlayTime,
     kDescription, "Left game play from pause"},
    {"BackToMenuFromMission_GameTime:", "BackToMenuFromMission_GameTime:", kContentView,
     Sum::PlayTime, kDescription, kFromResultScreen},
    {"NextMissionFromGameOver_GameTime", "NextMissionFromGameOver_GameTime", kContentView,
     Sum::PlayTime, kDescription, kFromResultScreen},
};

// Indexes by enum value without a range check, so a row out of order would give an event another
// one's texts.
const EventRow& rowOf(AnalyticsEvent event) {
  return kEvents[static_cast<std::size_t>(event)];
}

// Writes the texts that carry more than the play time. Mission 3 gives
// "MissionStarted_MissionNumber:3_GameTime" followed directly by the formatted time.
std::string composedText(AnalyticsEvent event, const AnalyticsDetails& details) {
  switch (event) {
    case AnalyticsEvent::MissionStarted:
      return "MissionStarted_MissionNumber:" + std::to_string(details.number) + "_GameTime" +
             PlayTimeText::Format(details.playTime);
    case AnalyticsEvent::MissionResult:
      return AnalyticsText::MissionResult(details.number, details.successful);
    case AnalyticsEvent::ItemPurchase:
      return AnalyticsText::ItemPurchase(details.item, details.number);
    // The other events have a prefix in both columns and do not get here; one added without a
    // prefix or a case would be sent as an empty text.
    default:
      return {};
  }
}

std::string text(const char* prefix, AnalyticsEvent event, const AnalyticsDetails& details) {
  if (!prefix) return composedText(event, details);
  // Nothing is put between the two parts, so any colon or space has to be in the prefix itself.
  return prefix + PlayTimeText::Format(details.playTime);
}

}  // namespace

std::string orchestratorEventText(AnalyticsEvent event, const AnalyticsDetails& details) {
  return text(rowOf(event).orchestratorPrefix, event, details);
}

std::string analyticsEventText(AnalyticsEvent event, const AnalyticsDetails& details) {
  return text(rowOf(event).analyticsPrefix, event, details);
}

// The value stays 0 for Sum::Nothing. A score or price becomes a float, which is exact up to
// 16777216. The returned pointers refer to string literals, so they stay valid after the call.
AppEvent appEventOf(AnalyticsEvent event, const AnalyticsDetails& details) {
  const EventRow& row = rowOf(event);
  float value = 0;
  if (row.sum == Sum::PlayTime) value = details.playTime;
  if (row.sum == Sum::Number) value = static_cast<float>(details.number);
  return {row.appEvent, value, row.parameter, row.description};
}
