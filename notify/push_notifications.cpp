/*
 * Runs a chain of delayed steps that ends in one scheduled notification per channel: fill in the
 * channel records, register them two seconds later, then send the texts one second apart. The
 * stored kNotificationsSent value stops the chain on later runs, and it is written only once the
 * loop has passed the last channel. AdsLoader supplies the on/off switch, the texts and the log.
 */
#include "notify/push_notifications.h"

#include "ads/ads_loader.h"
#include "core/pref_keys.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"

namespace {
constexpr std::int64_t kSecondsPerHour = 3600;

void log(const std::string& text) {
  if (AdsLoader::instance) AdsLoader::instance->Log(text);
}

// Registration and sending both build the id here, so text 2 goes out on the channel registered as
// channel_2.
std::string channelId(std::size_t index) {
  return "channel_" + std::to_string(index);
}
}  // namespace

void PushNotifications::onStart() {
  callLater("IntilizeNotification", 3.0f, [this] { IntilizeNotification(); });
}

void PushNotifications::IntilizeNotification() {
  if (!AdsLoader::instance || !AdsLoader::instance->SendNotifications) return;
  const std::string reminder =
      "<color=red>Local Notification:</color> Make sure you have entered strings in AdsLoader "
      "NotificationStrings";
  engine::Log::info(reminder);
  log(reminder);
  // The reminder above is logged on each run that has notifications switched on; only the steps
  // from here on depend on the stored flag.
  if (engine::Preferences::getInt(PrefKeys::kNotificationsSent, 0) != 0) return;
  log("Creating Channels....");
  for (std::size_t i = 0; i < channels.size(); ++i) {
    engine::NotificationChannel& channel = channels[i];
    channel = {};
    channel.id = channelId(i);
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::High;
    log("Channels" + std::to_string(i) + " - " + channel.id + " created.");
  }
  callLater("RegisterChannels", 2.0f, [this] { RegisterChannels(); });
}

void PushNotifications::RegisterChannels() {
  log("Registering Channels ");
  for (const auto& channel : channels) {
    engine::Notifications::registerChannel(channel);
    log("Registered Channel " + channel.id);
  }
  startTask(SendNotifications());
}

engine::Task PushNotifications::SendNotifications() {
  for (std::size_t a = 0;; ++a) {
    if (a >= channels.size()) {
      engine::Preferences::setInt(PrefKeys::kNotificationsSent, 1);
      co_return;
    }
    // The loader is looked up again after this wait, because it may have gone while the task was
    // suspended.
    co_await engine::waitSeconds(1.0f);
    // Fewer texts than channels: stop without marking the batch sent, so it is retried.
    if (!AdsLoader::instance || a >= AdsLoader::instance->NotificationStrings.size()) co_return;
    engine::ScheduledNotification notification;
    notification.title = engine::Device::productName();
    notification.text = AdsLoader::instance->NotificationStrings[a];
    notification.smallIcon = "icon_1";
    notification.largeIcon = "icon_0";
    // A draw of 40 hours becomes 40 * 3600 = 144000 seconds from now. Each notification draws its
    // own delay, so they need not appear in the order of the texts.
    notification.fireTime =
        engine::Notifications::now() + engine::Random::range(36, 48) * kSecondsPerHour;
    engine::Notifications::send(notification, channelId(a));
    log("Notification sent: " + std::to_string(a));
  }
}
