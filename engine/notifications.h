#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The phone's local notification service: channels and notifications scheduled for later.
namespace engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
  std::vector<std::int64_t> vibrationPattern;
};

struct ScheduledNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t fireTime = 0;  // seconds since the epoch, device clock
  std::int64_t repeatInterval = 0;
  bool autoCancel = false;
  std::string group;
  std::string intentData;
  std::string channelId;
};

namespace Notifications {

void registerChannel(const NotificationChannel& channel);
void send(const ScheduledNotification& notification, const std::string& channelId);
// What the service holds, as recorded in the data folder (so a later launch sees it too).
std::vector<NotificationChannel> registeredChannels();
std::vector<ScheduledNotification> scheduled();
// The device clock, seconds since the epoch.
std::int64_t now();

}  // namespace Notifications
}  // namespace engine
