/*
 * Drives the simulated ad networks through their public interfaces, in a test world whose clock
 * moves only as the tests run frames or seconds. A loaded ad covers the game when shown, and
 * leaves when its show time is up or its close button is pressed. Listeners record what was
 * reported, so the tests can also check that something was not reported.
 */
#include "platform/sim/ad_simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/ad_networks.h"
#include "engine/scenes.h"
#include "tests/support/test_world.h"

namespace {

// Sets Android as the platform, which the tests that expect ads to fill rely on; `settings` tunes
// the simulator for each test.
engine::RuntimeConfig phone(std::map<std::string, std::string> settings = {}) {
  engine::RuntimeConfig config;
  config.platform = engine::Platform::Android;
  config.settings = std::move(settings);
  return config;
}

TEST(AdSimulator, EventsPostedFromAnyThreadRunOnTheMainThread) {
  // Runs with the callback thread setting both off and on; the events must end up on the main
  // thread either way.
  for (const char* threaded : {"0", "1"}) {
    TestWorld world(phone({{"ads.callbackThread", threaded}}));
    world.startWithObject();
    auto& sim = engine::sim::AdSimulator::get();
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread reporter([&] {
      for (int i = 0; i < 50; ++i) sim.post([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // All 50 events are posted before the first frame runs, so the loop below only waits for
    // delivery.
    reporter.join();
    // Runs frames until everything has arrived, with short pauses for a callback thread. The limit
    // of 1000 turns a lost event into a failure and not a hang.
    for (int i = 0; i < 1000 && ranOn.size() < 50; ++i) {
      world.runFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(ranOn.size(), 50u) << threaded;
    for (auto id : ranOn) EXPECT_EQ(id, main);
  }
}

TEST(AdSimulator, AShownAdCoversTheGameForItsShowTime) {
  TestWorld world(phone({{"ads.admob.showSeconds", "2"}}));
  world.startWithObject();
  engine::AdMob::InterstitialAd ad("unit");
  ad.load({});
  world.runSeconds(1.0);
  ASSERT_TRUE(ad.isLoaded());
  ad.show();
  auto& sim = engine::sim::AdSimulator::get();
  EXPECT_TRUE(sim.covering());
  EXPECT_TRUE(world.find("//Cover")->activeInHierarchy());
  // 1.9 s is just short of the 2 s show time; the next 0.2 s takes it to 2.1 s and past the end.
  world.runSeconds(1.9);
  EXPECT_TRUE(sim.covering());
  world.runSeconds(0.2);
  EXPECT_FALSE(sim.covering());
  EXPECT_FALSE(world.find("//Cover")->activeInHierarchy());
}

// False when the button cannot be found or does not accept the press, so callers can use it to
// check that closing is not possible yet.
bool pressClose(TestWorld& world) {
  engine::SceneObject* close = world.find("SimulatedAds/Cover/Corner/CloseButton");
  return close && close->component<engine::Button>()->press();
}

TEST(AdSimulator, TheCloseButtonComesAfterTheSkipTimeAndARewardedVideoClosedEarlyPaysNothing) {
  TestWorld world(phone({{"ads.admob.showSeconds", "3"}, {"ads.admob.skipSeconds", "2"}}));
  world.startWithObject();
  engine::AdMob::InterstitialAd interstitial("unit");
  bool closed = false;
  engine::AdMob::InterstitialListeners listeners;
  listeners.closed = [&](const auto&) { closed = true; };
  interstitial.setListeners(listeners);
  interstitial.load({});
  auto& video = engine::AdMob::RewardBasedVideoAd::Instance();
  bool rewarded = false;
  engine::AdMob::RewardedListeners videoListeners;
  videoListeners.rewarded = [&](const auto&) { rewarded = true; };
  video.setListeners(videoListeners);
  video.load({}, "unit");
  world.runSeconds(1.0);
  auto& sim = engine::sim::AdSimulator::get();

  interstitial.show();
  world.runSeconds(1.0);
  EXPECT_FALSE(pressClose(world)) << "no close button before the skip time";
  // Now 2.05 s in: past the 2 s skip time but before the 3 s show time, so the press and not the
  // clock ends the ad.
  world.runSeconds(1.05);
  ASSERT_TRUE(pressClose(world));
  world.runFrames(1);
  EXPECT_FALSE(sim.covering()) << "closed at once, before its 3 s were up";
  EXPECT_TRUE(closed);

  video.show();
  world.runSeconds(2.05);
  ASSERT_TRUE(pressClose(world));
  // Runs on to about 3.55 s after the start, past the full 3 s, to show that no reward arrives
  // late either.
  world.runSeconds(1.5);
  EXPECT_FALSE(sim.covering());
  EXPECT_FALSE(rewarded) << "closed before its end, the video pays nothing";
}

TEST(AdSimulator, OffThePhoneNothingFills) {
  // The default world, without the phone settings, so the load must fail with a message and not
  // stay silent.
  TestWorld world;
  world.startWithObject();
  engine::AdMob::InterstitialAd ad("unit");
  std::string failure;
  engine::AdMob::InterstitialListeners listeners;
  listeners.failedToLoad = [&](const auto& f) { failure = f.message; };
  ad.setListeners(listeners);
  ad.load({});
  world.runSeconds(1.0);
  EXPECT_FALSE(ad.isLoaded());
  EXPECT_EQ(failure, "Ads are not available on this platform");
  EXPECT_FALSE(engine::VexoAds::isSupported());
}

TEST(AdSimulator, AReleasedAdReportsNothingMore) {
  TestWorld world(phone());
  world.startWithObject();
  int loaded = 0;
  {
    engine::AdMob::InterstitialAd ad("unit");
    engine::AdMob::InterstitialListeners listeners;
    listeners.loaded = [&](const auto&) { ++loaded; };
    ad.setListeners(listeners);
    ad.load({});
  }
  world.runSeconds(1.0);
  EXPECT_EQ(loaded, 0);
}

}  // namespace
