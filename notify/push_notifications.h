#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/notifications.h"

// Hands the phone seven reminder notifications, once per installation.
class PushNotifications : public engine::Component {
 public:
  std::vector<engine::NotificationChannel> channels = std::vector<engine::NotificationChannel>(7);

  void onStart() override;
  void IntilizeNotification();
  void RegisterChannels();
  engine::Task SendNotifications();
};
