/*
 * Tests the adapters of the four ad networks one by one against the simulated networks. Each test
 * starts a world, usually one where nothing fills or everything does, calls an adapter directly
 * and then checks load counts, shown ads, debug panel lines, log lines or paid coins. Closing and
 * reward events need simulated time, so tests that depend on them run the world for some seconds
 * first. The last test goes through the loader instead, with events arriving from another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/ad_ids.h"
#include "ads/applovin_controller.h"
#include "ads/files_ads_manager.h"
#include "ads/google_mobile_ads_demo_script.h"
#include "ads/vexo_ads_helper.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/toast.h"
#include "tests/ads/ad_world.h"

namespace {

using engine::Preferences::getInt;
using engine::Preferences::setInt;
using engine::Preferences::setString;

bool hasLine(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

AdWorld::Options nothingFills() {
  AdWorld::Options options;
  // Mask 0 has no bit set, so each of the four networks gets fill "0" and any show attempt is a
  // miss.
  options.settings = onlyFilling(0);
  return options;
}

TEST(AdMobAdapter, AMissedShowStartsANewLoadEveryTime) {
  AdWorld ads(nothingFills());
  auto& admob = *GoogleMobileAdsDemoScript::instance;
  // Start-up has already loaded ads, so the counts are compared with a starting value, not with
  // zero.
  const int interstitials = ads.sim().loads("admob", "interstitial");
  EXPECT_FALSE(admob.TryShowInterstitial());
  EXPECT_FALSE(admob.TryShowInterstitial());
  // Each miss starts its own load, even though the one before it brought nothing.
  EXPECT_EQ(ads.sim().loads("admob", "interstitial"), interstitials + 2);
  EXPECT_EQ(ads.debugLines(),
            (std::vector<std::string>(2, "Admob interstitial not available yet.")));

  ads.clearDebug();
  const int videos = ads.sim().loads("admob", "rewarded");
  EXPECT_FALSE(admob.TryShowRewardBasedVideo());
  EXPECT_EQ(ads.sim().loads("admob", "rewarded"), videos + 1);
  // Unlike the interstitial, a missed rewarded video starts a load without writing to the panel.
  EXPECT_TRUE(ads.debugLines().empty());
}

TEST(AdMobAdapter, AShownAdIsReplacedAtOnce) {
  AdWorld ads;
  auto& admob = *GoogleMobileAdsDemoScript::instance;
  const int interstitials = ads.sim().loads("admob", "interstitial");
  const int videos = ads.sim().loads("admob", "rewarded");
  EXPECT_TRUE(admob.TryShowInterstitial());
  EXPECT_TRUE(admob.TryShowRewardBasedVideo());
  // No time has run since the shows, so the replacement loads start with the show itself and do
  // not wait for the ad to close.
  EXPECT_EQ(ads.sim().loads("admob", "interstitial"), interstitials + 1);
  EXPECT_EQ(ads.sim().loads("admob", "rewarded"), videos + 1);
  // Gives both ads time to finish; the close and reward lines are written only then.
  ads.run(4.0);
  const auto lines = ads.debugLines();
  EXPECT_TRUE(hasLine(lines,
                      "Google Mobile Interstitial Ad Close Event Received: AdMob "
                      "interstitial closed"));
  EXPECT_TRUE(hasLine(lines,
                      "Google Mobile Rewarded Ad Give Reward Event Received: AdMob reward "
                      "earned"));
  EXPECT_TRUE(
      ads.world().log().contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
}

struct AppLovinCase {
  const char* name;
  std::string event;
  bool online;
  bool pays;
};

TEST(AppLovinAdapter, PaysOnlyForAWellFormedApprovalWhileOnline) {
  // The event name may stand anywhere in the text but must match in case. After it come an amount,
  // which must be a finite number, and a third field; further fields are ignored.
  const AppLovinCase cases[] = {
      {"approval", "REWARDAPPROVEDINFO|10|coins", true, true},
      {"decimal amount", "REWARDAPPROVEDINFO|2.5|gems|extra", true, true},
      {"inside a longer text", "event:REWARDAPPROVEDINFO|10|coins", true, true},
      {"offline", "REWARDAPPROVEDINFO|10|coins", false, false},
      {"amount not a number", "REWARDAPPROVEDINFO|ten|coins", true, false},
      {"amount missing", "REWARDAPPROVEDINFO||coins", true, false},
      {"amount not finite", "REWARDAPPROVEDINFO|nan|coins", true, false},
      {"two fields", "REWARDAPPROVEDINFO|10", true, false},
      {"bare", "REWARDAPPROVEDINFO", true, false},
      {"other event", "HIDDENREWARDED", true, false},
      {"lower case", "rewardapprovedinfo|10|coins", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps coins and load counts from carrying over to the next.
    AdWorld ads(nothingFills());
    // The connection is cut only after start-up, so the first loads have run as usual and only the
    // event meets the offline state.
    if (!c.online)
      ads.world().runtime().mutableDevice().reachability = engine::Reachability::NotReachable;
    setInt(PrefKeys::kFreeCash, 1);
    const int loads = ads.sim().loads("applovin", "rewarded");
    ApplovinController::instance->onAppLovinEventReceived(c.event);
    // The payment is 100 coins whether the event says 10 or 2.5: the amount decides if the event
    // is valid, not how much is paid.
    EXPECT_EQ(getInt(PrefKeys::kCoins), c.pays ? 100 : 0);
    EXPECT_EQ(ads.sim().loads("applovin", "rewarded"), loads + (c.pays ? 1 : 0));
    const auto lines = ads.debugLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "AppLoving Ads Event - " + c.event);
    // The event is echoed to the panel even when it is rejected; a paid one adds a second line.
    EXPECT_EQ(lines.size(), c.pays ? 2u : 1u);
  }
}

TEST(AppLovinAdapter, AMissedShowPreloadsAndMarksTheRewardedVideoAsLoading) {
  AdWorld ads(nothingFills());
  auto& applovin = *ApplovinController::instance;
  EXPECT_FALSE(applovin.TryShowInterstitial());
  EXPECT_TRUE(hasLine(ads.debugLines(), "AppLovin interstitial not available yet."));
  EXPECT_FALSE(applovin.TryShowRewardedInterstitial());
  EXPECT_TRUE(applovin.IsPreloadingRewardedVideo);
  // Two loads each: one from start-up and one from the miss above.
  EXPECT_EQ(ads.sim().loads("applovin", "interstitial"), 2);
  EXPECT_EQ(ads.sim().loads("applovin", "rewarded"), 2);
}

// The simulated plugin throws on use. The adapter has to turn that into a plain false, so a caller
// can go on to another network, and leave the error in the log.
TEST(AppLovinAdapter, APluginErrorCountsAsNotReady) {
  AdWorld::Options options;
  options.settings = {{"ads.applovin.throws", "1"}};
  AdWorld ads(options);
  EXPECT_FALSE(ApplovinController::instance->TryShowInterstitial());
  EXPECT_FALSE(ApplovinController::instance->TryShowRewardedInterstitial());
  EXPECT_TRUE(ads.world().log().contains("AppLovin interstitial: simulated SDK failure"));
}

TEST(VexoAdapter, WithoutAGameIdItNeverInitialises) {
  TestWorld world(phoneConfig());
  world.addScene("Ads", [](engine::Scene& scene) {
    buildAdRig(scene, false);
    // Emptied while the scene is being built, before world.start, so the helper never sees an id.
    // AdWorld offers no such step, hence the bare TestWorld.
    scene.roots().front()->component<AdIds>()->VexoAdId.clear();
  });
  world.start("Ads");
  world.runSeconds(2.0);
  EXPECT_FALSE(VexoAdsHelper::isInitialized());
  EXPECT_FALSE(VexoAdsHelper::TryShowAd("rewardedVideo"));
}

TEST(VexoAdapter, ReportsItsInitialisationAndMissedShows) {
  AdWorld ads(nothingFills());
  // Found among the start-up lines because initialisation ends at 0.5 seconds, within the 1.5 that
  // the constructor runs before it clears the panel.
  EXPECT_TRUE(hasLine(ads.startupLines(), "Vexo Ads was initialized in 0.5 seconds."));
  EXPECT_FALSE(VexoAdsHelper::TryShowAd("video"));
  // The flag follows the zone asked for last, even when nothing is shown: true for "video", false
  // for the rewarded zone.
  EXPECT_TRUE(VexoAdsHelper::isNative);
  EXPECT_FALSE(VexoAdsHelper::TryShowAd("rewardedVideo"));
  EXPECT_FALSE(VexoAdsHelper::isNative);
  EXPECT_EQ(ads.debugLines(),
            (std::vector<std::string>{"Vexo zoneID = video interstitial not available yet.",
                                      "Vexo zoneID != video interstitial not available yet."}));
}

TEST(VexoAdapter, ShowResultsRunTheirCallbacks) {
  AdWorld ads;
  std::vector<std::string> calls;
  VexoAdsHelper::ShowAd(
      "rewardedVideo", [&] { calls.push_back("finished"); }, [&] { calls.push_back("skipped"); },
      [&] { calls.push_back("failed"); }, [&] { calls.push_back("continue"); });
  EXPECT_TRUE(ads.world().log().contains("Showing ad now..."));
  ads.run(4.0);
  // A finished ad runs its own callback first and then the general one; skipped and failed stay
  // silent.
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "continue"}));
  // Delivered by hand, since the simulated ad above ended as finished.
  VexoAdsHelper::HandleShowResult(engine::VexoAds::ShowResult::Skipped);
  EXPECT_TRUE(hasLine(ads.debugLines(), "Vexo Ad Skipped - No Reward."));
  VexoAdsHelper::_handleSkipped = nullptr;
  VexoAdsHelper::ShowAd("nowhere");
  EXPECT_TRUE(
      ads.world().log().contains("Unable to show ad. The ad placement zone nowhere is not ready."));
}

TEST(IronSourceAdapter, ARewardedVideoWithNoFillIsQuietlyMissing) {
  AdWorld ads(nothingFills());
  EXPECT_FALSE(FilesAdsManager::instance->_showRewardedVideoAd());
  EXPECT_TRUE(ads.debugLines().empty());
  EXPECT_FALSE(FilesAdsManager::instance->_isRewardedAvailable);
}

TEST(IronSourceAdapter, TheButtonToastsOnlyAfterAFreeCoinsRequest) {
  AdWorld ads(nothingFills());
  // The same miss is made twice. Without a free coins request it only reaches the log; once the
  // preference says "Yes", the player gets the toast too.
  FilesAdsManager::instance->showRewardedVideoAd();
  EXPECT_TRUE(ads.world().log().contains(
      "FilesAdsManager --> showRewardedVideoAdEpicWin() no rewarded available"));
  EXPECT_TRUE(engine::Toast::history().empty());
  setString(PrefKeys::kIsFreeCash, "Yes");
  FilesAdsManager::instance->showRewardedVideoAd();
  EXPECT_EQ(engine::Toast::history(), (std::vector<std::string>{"Sorry! No Video Available."}));
}

TEST(IronSourceAdapter, AMissedInterstitialFallsBackToVexoAds) {
  AdWorld::Options options;
  // Bit 2 alone is set, so only Vexo Ads can fill and the ironSource show is bound to miss.
  options.settings = onlyFilling(0b0100);
  AdWorld ads(options);
  FilesAdsManager::instance->showInterstitialAd();
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{0, 0, 1, 0}));
}

TEST(IronSourceAdapter, TheInterstitialReloadsWhenItCloses) {
  AdWorld ads;
  EXPECT_TRUE(FilesAdsManager::instance->_showInterstitialAd());
  // Counted after the show and before the ad closes, so the one extra load can only come from the
  // close. AdMob, by contrast, reloads at the show.
  const int loads = ads.sim().loads("ironsource", "interstitial");
  ads.run(4.0);
  EXPECT_EQ(ads.sim().loads("ironsource", "interstitial"), loads + 1);
  EXPECT_TRUE(hasLine(ads.debugLines(), "IronSource Interstitial Ad Close Event Received."));
  EXPECT_TRUE(FilesAdsManager::instance->_isRewardedAvailable);
  EXPECT_TRUE(ads.world().log().contains(
      "FilesAdsManager --> Callback: RewardedVideoAvailabilityChangedEvent() available:True"));
}

// Networks that report from a thread of their own still reach the game on the main thread.
TEST(Adapters, EventsFromAnotherThreadPayExactlyOnce) {
  AdWorld::Options options;
  // With all four bits set nothing is switched off; the call only adds the thread setting.
  options.settings = onlyFilling(0b1111, {{"ads.callbackThread", "1"}});
  AdWorld ads(options);
  const auto settle = [&] {
    ads.run(4.5);
    // Simulated time does not wait for a real thread, so this sleeps in real time and runs a frame
    // per round to take in reports. The limit of 2000 rounds makes a lost report fail the test
    // instead of hanging it.
    for (int spins = 0; ads.sim().reportsInFlight() && spins < 2000; ++spins) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ads.world().runFrames(1);
    }
    // A report may arrive after the loop's last frame; one more frame lets the main thread handle
    // it.
    ads.world().runFrames(1);
  };
  settle();  // the first loads answer late when they come from another thread
  for (int i = 0; i < 4; ++i) {
    ads.loader().FreeCash();
    settle();
  }
  // Four requests at 100 coins each. A lost event would leave less and one handled twice would
  // give more.
  EXPECT_EQ(getInt(PrefKeys::kCoins), 400);
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 0);
}

}  // namespace
