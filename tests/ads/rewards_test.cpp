/*
 * Follows a reward from the request to the coins. Asking for a video sets a pending flag in the
 * preferences, and a rewarded video watched to its end makes GiveReward pay 100 coins for each
 * pending flag and clear it. The tests run this through every network, with videos that are
 * skipped, fail or load late, and with Vexo interstitials that must not pay. The rest covers the
 * offline button and the daily and timed reward panels, whose earnings are kept apart from the
 * coins.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/free_cash_script.h"
#include "ads/integration_daily_rewards.h"
#include "ads/integration_timed_rewards.h"
#include "ads/on_rewarded_complete.h"
#include "ads/vexo_ads_helper.h"
#include "core/pref_keys.h"
#include "engine/daily_rewards.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/toast.h"
#include "tests/ads/ad_world.h"

namespace {

using engine::Preferences::getInt;
using engine::Preferences::getString;
using engine::Preferences::setInt;

// Flag values before the payout, and the balance and flags expected after it.
struct PayoutCase {
  int freeCash;
  int doubleReward;
  int coinsAfter;  // from 50
  int freeCashAfter;
  int doubleRewardAfter;
};

// A flag pays only when it equals 1; other values pay nothing and are left as they are. With 2 and
// 1 the balance goes from 50 to 150, the first flag stays 2 and the second is cleared.
TEST(GiveReward, PaysEveryPendingFlagOfExactlyOne) {
  const PayoutCase cases[] = {
      {0, 0, 50, 0, 0}, {1, 0, 150, 0, 0}, {0, 1, 150, 0, 0}, {1, 1, 250, 0, 0},
      {2, 0, 50, 2, 0}, {0, 2, 50, 0, 2},  {2, 1, 150, 2, 0}, {-1, 1, 150, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.freeCash) + "/" + std::to_string(c.doubleReward));
    AdWorld ads;
    setInt(PrefKeys::kCoins, 50);
    setInt(PrefKeys::kFreeCash, c.freeCash);
    setInt(PrefKeys::kDoubleDailyReward, c.doubleReward);
    OnRewardedComplete::instance->GiveReward();
    EXPECT_EQ(getInt(PrefKeys::kCoins), c.coinsAfter);
    EXPECT_EQ(getInt(PrefKeys::kFreeCash), c.freeCashAfter);
    EXPECT_EQ(getInt(PrefKeys::kDoubleDailyReward), c.doubleRewardAfter);
  }
}

// Each network alone: a free-coins request, the video runs to its end, 100 coins arrive.
TEST(RewardedVideo, AWatchedVideoOfAnyNetworkPaysOnce) {
  for (unsigned network = 0; network < 4; ++network) {
    SCOPED_TRACE(kNetworks[network]);
    AdWorld::Options options;
    options.settings = onlyFilling(1u << network);
    AdWorld ads(options);
    ads.loader().FreeCash();
    EXPECT_EQ(ads.shows("rewarded"), [&] {
      std::vector<int> v(4, 0);
      v[network] = 1;
      return v;
    }());
    // The video is still on screen here, so the request is pending and nothing has been paid.
    EXPECT_EQ(getInt(PrefKeys::kFreeCash), 1);
    ads.run(4.0);
    EXPECT_EQ(getInt(PrefKeys::kCoins), 100);
    EXPECT_EQ(getInt(PrefKeys::kFreeCash), 0);
  }
}

TEST(RewardedVideo, AVideoClosedEarlyOrFailedPaysNothing) {
  for (const char* outcome : {"skipped", "failed"}) {
    for (unsigned network = 0; network < 4; ++network) {
      SCOPED_TRACE(std::string(outcome) + " " + kNetworks[network]);
      AdWorld::Options options;
      options.settings = onlyFilling(1u << network, {{"ads.outcome", outcome}});
      options.settings["ads." + kNetworks[network] + ".outcome"] = outcome;
      AdWorld ads(options);
      ads.loader().FreeCash();
      ads.run(4.0);
      EXPECT_EQ(getInt(PrefKeys::kCoins), 0);
      // The request survives a video that did not pay, so a later one can still honour it.
      EXPECT_EQ(getInt(PrefKeys::kFreeCash), 1);
    }
  }
}

TEST(RewardedVideo, APendingRequestIsPaidByTheNextWatchedVideo) {
  AdWorld::Options options;
  // Turns every network off and then AdMob's rewarded video back on, with a delay long enough that
  // the first request finds nothing loaded.
  options.settings =
      onlyFilling(0, {{"ads.admob.rewarded.fill", "1"}, {"ads.admob.rewarded.latency", "10"}});
  AdWorld ads(options);
  ads.loader().FreeCash();  // nothing has loaded yet
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 1);
  ads.run(10.0);
  ads.loader().DoubleDailyReward();
  ads.run(4.0);
  // One video settles both flags: 100 for the earlier free cash request and 100 for the double
  // reward.
  EXPECT_EQ(getInt(PrefKeys::kCoins), 200);
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 0);
  EXPECT_EQ(getInt(PrefKeys::kDoubleDailyReward), 0);
}

TEST(RewardedVideo, AVexoInterstitialThatFinishesPaysNothing) {
  AdWorld::Options options;
  options.settings = onlyFilling(0b0100);
  AdWorld ads(options);
  // A pending flag is planted so that an interstitial which wrongly paid out would change the
  // balance.
  setInt(PrefKeys::kFreeCash, 1);
  ads.loader().ShowVexo_VideoAd();
  ads.run(4.0);
  EXPECT_EQ(getInt(PrefKeys::kCoins), 0);
  EXPECT_FALSE(VexoAdsHelper::isNative);
  // The same flag is still there, and a rewarded video now pays it.
  ads.loader().ShowVexo_RewardedVideo();
  ads.run(4.0);
  EXPECT_EQ(getInt(PrefKeys::kCoins), 100);
}

// A try of the interstitial placement while a rewarded video is on screen must not cost the
// player the reward of that video.
TEST(RewardedVideo, AVexoRewardedVideoStillPaysAfterAFailedInterstitialTry) {
  AdWorld::Options options;
  options.settings = onlyFilling(0b0100, {{"ads.vexo.interstitial.fill", "0"}});
  AdWorld ads(options);
  ads.loader().FreeCash();
  // Stops while the rewarded video is still playing, so the failed interstitial try falls in the
  // middle of it.
  ads.run(1.0);
  EXPECT_FALSE(VexoAdsHelper::TryShowAd("video"));
  ads.run(3.0);
  EXPECT_EQ(getInt(PrefKeys::kCoins), 100);
}

TEST(FreeCashScript, WithoutInternetOnlyTellsThePlayer) {
  AdWorld ads;
  engine::SceneObject& holder = engine::Scenes::createObject("Button");
  auto& script = holder.addComponent<FreeCashScript>();
  // The script consults the device's reachability when pressed, so changing it between two presses
  // is enough.
  ads.world().runtime().mutableDevice().reachability = engine::Reachability::NotReachable;
  script.FreeCashVideoShow();
  EXPECT_EQ(engine::Toast::history().back(), "No Internet Available..");
  // Offline the request must leave no trace, otherwise the next watched video would pay for a
  // press that was refused.
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 0);
  EXPECT_EQ(getString(PrefKeys::kIsFreeCash), "");
  ads.world().runtime().mutableDevice().reachability = engine::Reachability::ViaCarrier;
  script.FreeCashVideoShow();
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 1);
  EXPECT_EQ(getString(PrefKeys::kIsFreeCash), "Yes");
}

// The daily claim of 50 and the timed claim of 25 add up to 75 under the reward key, while the
// coin balance stays at 0.
TEST(RewardPanels, ClaimsAddUpWithoutTouchingCoins) {
  AdWorld::Options options;
  options.settings = {{"dailyRewards.day3", "50"}, {"timedRewards.reward1", "25"}};
  AdWorld ads(options);
  engine::SceneObject& listeners = engine::Scenes::createObject("Listeners");
  listeners.addComponent<IntegrationDailyRewards>();
  listeners.addComponent<IntegrationTimedRewards>();
  // Gives the listeners a few frames to come alive before the first claim.
  ads.run(0.1);
  engine::DailyRewards::claimDaily(3);
  EXPECT_EQ(getInt(PrefKeys::kTotalEarning), 50);
  EXPECT_EQ(getInt(PrefKeys::kMyRewardKey), 50);
  engine::DailyRewards::claimTimed(1);
  EXPECT_EQ(getInt(PrefKeys::kMyRewardKey), 75);
  EXPECT_EQ(getInt(PrefKeys::kCoins), 0);
  EXPECT_TRUE(ads.world().log().contains("coins"));

  // With the listeners inactive a second claim still raises the total from 50 to 100, but the
  // reward key stays at 75. The total is therefore kept without them, and the key depends on them.
  listeners.setActive(false);
  engine::DailyRewards::claimDaily(3);
  EXPECT_EQ(getInt(PrefKeys::kTotalEarning), 100);
  EXPECT_EQ(getInt(PrefKeys::kMyRewardKey), 75);
  engine::DailyRewards::startDailyPanel();
  EXPECT_TRUE(ads.world().log().contains("Start Prize = 100"));
}

}  // namespace

namespace {

TEST(RewardPanels, TheDoubleRewardButtonAsksForAVideoAndSurvivesItsErrors) {
  for (const bool failed : {false, true}) {
    AdWorld ads;
    auto& panel = engine::Scenes::createObject("Daily").addComponent<engine::DailyRewardsPanel>();
    // The hook either asks for the video or throws. The panel has to catch the error and log it,
    // since an exception leaving DoubleReward would end the test.
    panel.onDoubleReward = [failed] {
      if (failed) throw std::runtime_error("simulated hook failure");
      AdsLoader::instance->DoubleDailyReward();
    };
    panel.DoubleReward();
    EXPECT_EQ(getInt(PrefKeys::kDoubleDailyReward), failed ? 0 : 1);
    EXPECT_EQ(ads.world().log().contains("Double reward failed: simulated hook failure"), failed);
  }
}

}  // namespace
