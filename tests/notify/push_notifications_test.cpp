/*
 * Runs the notification batch on a simulated Android build and checks what is scheduled, when the
 * batch counts as sent and what a later launch does. Each launch has its own world, but the data
 * folder belongs to the test, so state carries over from one launch to the next. The
 * NotificationsSent preference links them: it stays 0 until all seven notifications are scheduled,
 * and once it is 1 a launch only logs a reminder. The last test does the same with the executable
 * and reads the record it leaves in the folder.
 */
#include "notify/push_notifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ads_loader.h"
#include "engine/preferences.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

// The defaults are the normal case, with one text for each of the seven notifications; a test
// names only the field it changes.
struct Launch {
  bool sendNotifications = true;
  std::size_t texts = 7;
};

// One launch of a phone build on a data folder that outlives it.
class PhoneLaunch {
 public:
  PhoneLaunch(const std::filesystem::path& dataDir, Launch launch) : world_(config(dataDir)) {
    world_.addScene("Menu", [launch](engine::Scene& scene) {
      auto& ads = scene.createObject("AdsLoader").addComponent<AdsLoader>();
      ads.SendNotifications = launch.sendNotifications;
      // Emptied first, so that the number of texts is exactly launch.texts whatever the component
      // starts with.
      ads.NotificationStrings.clear();
      for (std::size_t i = 0; i < launch.texts; ++i)
        ads.NotificationStrings.push_back("Come back " + std::to_string(i));
      scene.createObject("Notifications").addComponent<PushNotifications>();
    });
    world_.start();
  }
  TestWorld& world() { return world_; }

 private:
  static engine::RuntimeConfig config(const std::filesystem::path& dataDir) {
    engine::RuntimeConfig c;
    c.dataDir = dataDir;
    c.platform = engine::Platform::Android;
    return c;
  }
  TestWorld world_;
};

const char* kReminder = "Make sure you have entered strings in AdsLoader NotificationStrings";

TEST(PushNotificationsTest, FirstLaunchSchedulesSevenOnceAndLaterLaunchesOnlyRemind) {
  TemporaryFolder data;
  {
    // The inner scope ends this launch before the second one opens the same folder.
    PhoneLaunch first(data.path(), {});
    // At 11.5 seconds all seven channels exist but only six notifications do, and the flag is
    // still 0. The seventh and the flag both arrive within the next second.
    first.world().runSeconds(11.5);
    EXPECT_EQ(engine::Notifications::registeredChannels().size(), 7u);
    EXPECT_EQ(engine::Notifications::scheduled().size(), 6u);
    EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 0);
    const std::int64_t scheduledAt = engine::Notifications::now();
    first.world().runSeconds(1.0);
    EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 1);

    const auto notifications = engine::Notifications::scheduled();
    ASSERT_EQ(notifications.size(), 7u);
    for (std::size_t i = 0; i < notifications.size(); ++i) {
      const auto& n = notifications[i];
      EXPECT_EQ(n.channelId, "channel_" + std::to_string(i));
      EXPECT_EQ(n.text, "Come back " + std::to_string(i));
      EXPECT_EQ(n.smallIcon, "icon_1");
      EXPECT_EQ(n.largeIcon, "icon_0");
      // Adding half an hour rounds to the nearest hour, which absorbs the seconds between
      // scheduling and scheduledAt. A notification due in 36 hours less 10 seconds gives (129590 +
      // 1800) / 3600 = 36, where plain division would give 35.
      const std::int64_t hours = (n.fireTime - scheduledAt + 1800) / 3600;
      EXPECT_GE(hours, 36);
      EXPECT_LE(hours, 47);
    }
    const auto channels = engine::Notifications::registeredChannels();
    EXPECT_EQ(channels[3].id, "channel_3");
    EXPECT_EQ(channels[3].name, "Default Channel");
    EXPECT_EQ(channels[3].description, "Generic notifications");
    EXPECT_EQ(channels[3].importance, engine::NotificationImportance::High);
  }
  PhoneLaunch second(data.path(), {});
  second.world().runSeconds(20);
  EXPECT_EQ(second.world().log().count(kReminder), 1u);
  EXPECT_FALSE(second.world().log().contains("Creating Channels...."));
  EXPECT_EQ(engine::Notifications::scheduled().size(), 7u);
}

TEST(PushNotificationsTest, SwitchedOffDoesNothingAtAll) {
  TemporaryFolder data;
  PhoneLaunch launch(data.path(), {.sendNotifications = false});
  // Longer than the 12.5 seconds in which a full batch is sent, so empty lists mean switched off
  // and not merely too early.
  launch.world().runSeconds(15);
  EXPECT_FALSE(launch.world().log().contains(kReminder));
  EXPECT_TRUE(engine::Notifications::registeredChannels().empty());
  EXPECT_TRUE(engine::Notifications::scheduled().empty());
  EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 0);
}

TEST(PushNotificationsTest, AnInterruptedBatchIsSentWholeNextTime) {
  TemporaryFolder data;
  std::size_t firstBatch = 0;
  {
    PhoneLaunch leaving(data.path(), {});
    // Ends the launch partway through the batch. The checks below accept from one to six
    // notifications, so they don't depend on the exact pace.
    leaving.world().runSeconds(8.05);
    firstBatch = engine::Notifications::scheduled().size();
    EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 0);
  }
  EXPECT_GT(firstBatch, 0u);
  EXPECT_LT(firstBatch, 7u);
  PhoneLaunch next(data.path(), {});
  next.world().runSeconds(13);
  // The next launch starts over instead of resuming: if three were already scheduled, the total
  // becomes ten.
  EXPECT_EQ(engine::Notifications::scheduled().size(), firstBatch + 7);
  EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 1);
}

TEST(PushNotificationsTest, TooFewTextsStopWithoutMarkingTheBatchSent) {
  TemporaryFolder data;
  PhoneLaunch launch(data.path(), {.texts = 4});
  launch.world().runSeconds(15);
  EXPECT_EQ(engine::Notifications::scheduled().size(), 4u);
  EXPECT_EQ(engine::Preferences::getInt("NotificationsSent"), 0);
}

}  // namespace

// The game as shipped: the batch must survive the splash handing over to the menu.
TEST(PushNotificationsGame, APhoneSchedulesTheBatchOnItsFirstStartOnly) {
  TemporaryFolder data;
  // Both starts run this same check; the second passes on the value that the first one stored.
  const std::string scenario = "wait 14\nexpect-pref NotificationsSent 1\n";
  for (int start = 0; start < 2; ++start) {
    const GameRun run = runScenario(scenario, {"--mobile"}, data.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  // Seven, not fourteen: the second start only reminds.
  std::ifstream record(data.path() / "notifications.json");
  const auto json = nlohmann::json::parse(record);
  EXPECT_EQ(json["scheduled"].size(), 7u);
  EXPECT_EQ(json["channels"].size(), 7u);
}
