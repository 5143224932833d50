/*
 * Keeps notification channels and scheduled notifications as two arrays in one JSON file; nothing
 * here displays or delivers them. Both writing functions pass a platform gate, read the whole
 * record, change one array and write the whole record back, so the file is the only state carried
 * between calls apart from a log-once flag. The two listing functions skip the gate, so off
 * Android they still return whatever the file holds.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "platform/runtime.h"

namespace engine::Notifications {

namespace {
constexpr const char* kRecordFile = "notifications.json";

// The stand-in keeps what a phone's service would hold in the data folder, so a later launch
// and a test can read what was scheduled.
nlohmann::json readRecord() {
  const auto text = Files::readText(kRecordFile);
  if (!text) return {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
  // With exceptions turned off, malformed text gives a discarded value instead of throwing. Valid
  // JSON of another shape, such as [], must be refused too, because callers look entries up by
  // key.
  nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    Log::warning("Notification record unreadable; starting a new one");
    return {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
  }
  return record;
}

void writeRecord(const nlohmann::json& record) {
  Files::writeAtomically(kRecordFile, record.dump(2));
}

bool available() {
  if (Device::platform() == Platform::Android) return true;
  // Said once a run: every channel and notification asks, and a start asks a dozen times.
  static bool said = false;
  if (!said) Log::info("Local notifications are only available on a phone");
  said = true;
  return false;
}

// The keys are the file format: registeredChannels() looks them up by the same spelling, and a
// mismatch would quietly yield its default. The importance is stored as its number and cast back
// there.
nlohmann::json toJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", static_cast<int>(c.importance)},
          {"canBypassDnd", c.canBypassDnd},
          {"canShowBadge", c.canShowBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"lockScreenVisibility", c.lockScreenVisibility},
          {"vibrationPattern", c.vibrationPattern}};
}

nlohmann::json toJson(const ScheduledNotification& n) {
  return {{"title", n.title},           {"text", n.text},
          {"smallIcon", n.smallIcon},   {"largeIcon", n.largeIcon},
          {"fireTime", n.fireTime},     {"repeatInterval", n.repeatInterval},
          {"autoCancel", n.autoCancel}, {"group", n.group},
          {"intentData", n.intentData}, {"channelId", n.channelId}};
}
}  // namespace

void registerChannel(const NotificationChannel& channel) {
  if (!available()) return;
  nlohmann::json record = readRecord();
  // A missing key is created as null, which the loop sees as empty and push_back turns into an
  // array.
  auto& list = record["channels"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->value("id", "") == channel.id) {
      // Erasing invalidates the iterator, so the loop must end here. The new entry goes to the
      // back: with a and b stored, registering a again leaves b, a.
      list.erase(it);
      break;
    }
  list.push_back(toJson(channel));
  writeRecord(record);
}

void send(const ScheduledNotification& notification, const std::string& channelId) {
  if (!available()) return;
  ScheduledNotification copy = notification;
  // The argument wins over any channel id already set in the notification.
  copy.channelId = channelId;
  nlohmann::json record = readRecord();
  // Appended without a duplicate check, so sending the same notification twice stores two entries.
  record["scheduled"].push_back(toJson(copy));
  writeRecord(record);
}

std::vector<NotificationChannel> registeredChannels() {
  std::vector<NotificationChannel> channels;
  // value() returns its own copy of the array, so the loop stays valid after the temporary record
  // is gone.
  for (const auto& c : readRecord().value("channels", nlohmann::json::array())) {
    NotificationChannel channel;
    channel.id = c.value("id", "");
    channel.name = c.value("name", "");
    channel.description = c.value("description", "");
    channel.importance = static_cast<NotificationImportance>(c.value("importance", 3));
    channel.lockScreenVisibility = c.value("lockScreenVisibility", 0);
    channels.push_back(channel);
  }
  return channels;
}

std::vector<ScheduledNotification> scheduled() {
  std::vector<ScheduledNotification> all;
  for (const auto& n : readRecord().value("scheduled", nlohmann::json::array())) {
    ScheduledNotification item;
    item.title = n.value("title", "");
    item.text = n.value("text", "");
    item.smallIcon = n.value("smallIcon", "");
    item.largeIcon = n.value("largeIcon", "");
    // The default's type decides the type read: a plain 0 would narrow the time to int.
    item.fireTime = n.value("fireTime", std::int64_t{0});
    item.channelId = n.value("channelId", "");
    all.push_back(item);
  }
  return all;
}

std::int64_t now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace engine::Notifications
