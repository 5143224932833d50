/*
 * Drives the ad placements and banners against four simulated networks, numbered 0 to 3, and
 * counts which of them put an ad on screen. A placement walks its sequence from a position given
 * by its counter, shows the first network that is ready and moves the counter on, whether or not
 * an ad came. The tests cover that rotation in full, then odd sequences, a throwing SDK, platforms
 * without ads and the banner's remote switch.
 */
#include <gtest/gtest.h>

#include "ads/google_mobile_ads_demo_script.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "tests/ads/ad_world.h"

namespace {

using engine::Preferences::getInt;
using engine::Preferences::getString;

// Positions tried, in order, for each counter; the default sequences of the two placements
// used below hold the networks 0, 1, 2, 3 at positions 0, 1, 2, 3.
constexpr int kInterstitialOrder[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
// Only the last row differs from the interstitial table: at counter 3 videos run backwards through
// 3, 2, 1, 0 instead of wrapping round to 0.
constexpr int kVideoOrder[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 2, 1, 0}};

// Bit n of the mask says that network n has an ad. For the order 2, 3, 0, 1 and mask 0b0011,
// networks 2 and 3 are passed over and 0 is returned; an empty mask gives -1.
int firstFilling(const int (&order)[4], unsigned mask) {
  for (int network : order)
    if (mask & (1u << network)) return network;
  return -1;
}

// The expected show counts when one network showed once; -1 leaves all four at zero.
std::vector<int> showsOnly(int network) {
  std::vector<int> shows(4, 0);
  if (network >= 0) shows[network] = 1;
  return shows;
}

// Every counter with every set of networks that have an ad: the first one in the counter's
// order shows, nobody else does, and the counter moves on.
TEST(Placement, FallsThroughInRotationOrderForEveryCounterAndEverySetOfReadyNetworks) {
  for (bool rewarded : {false, true}) {
    for (int counter = 0; counter < 4; ++counter) {
      for (unsigned mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE((rewarded ? "rewarded" : "interstitial") + std::string(" counter ") +
                     std::to_string(counter) + " mask " + std::to_string(mask));
        AdWorld::Options options;
        options.settings = onlyFilling(mask);
        // Each of the 2 x 4 x 16 = 128 combinations gets its own world, so show counts and log
        // lines from one cannot satisfy another.
        AdWorld ads(options);
        AdsLoader& loader = ads.loader();
        const int expected =
            firstFilling(rewarded ? kVideoOrder[counter] : kInterstitialOrder[counter], mask);
        if (rewarded) {
          // Setting the counter directly reaches each rotation with a single call, with no earlier
          // ads on screen to interfere.
          loader.FreeCash_Counter = counter;
          loader.FreeCash();
          EXPECT_EQ(ads.shows("rewarded"), showsOnly(expected));
          // The counter moves by one even when nothing showed, and wraps from 3 to 0.
          EXPECT_EQ(loader.FreeCash_Counter, (counter + 1) % 4);
        } else {
          loader.MainMenu_Ads_Counter = counter;
          loader.MainMenu_Ads();
          EXPECT_EQ(ads.shows("interstitial"), showsOnly(expected));
          EXPECT_EQ(loader.MainMenu_Ads_Counter, (counter + 1) % 4);
        }
        EXPECT_EQ(ads.world().log().contains("No Ad"), expected < 0);
        // A player who asked for a video is told when none came.
        EXPECT_EQ(ads.world().log().contains("Toast: Sorry! No Video Available."),
                  rewarded && expected < 0);
      }
    }
  }
}

TEST(Placement, EightCallsWithOnlyIronSourceReadyShowItEveryTimeAndCycleTheCounter) {
  AdWorld::Options options;
  options.settings = onlyFilling(0b1000);
  AdWorld ads(options);
  std::vector<std::string> counters;
  for (int call = 0; call < 8; ++call) {
    // Emptied before each call so that the front line is the counter line of this call and not of
    // an earlier one.
    ads.clearDebug();
    ads.loader().MainMenu_Ads();
    counters.push_back(ads.debugLines().front());
    ads.run(4.0);  // the ad closes and the next interstitial loads
  }
  // The ready network is last, third, second and first in the order as the counter goes from 0 to
  // 3, and it is still reached each time.
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{0, 0, 0, 8}));
  for (int call = 0; call < 8; ++call)
    EXPECT_EQ(counters[call], "MainMenu_Ads counter: " + std::to_string(call % 4));
}

TEST(Placement, TriesTheSequenceOfItsOwnPlacement) {
  AdWorld::Options options;
  options.settings = onlyFilling(0b1111);
  AdWorld ads(options);
  ads.loader().GameOver_NextAds();  // 2, 0, 1, 3: Vexo Ads first
  ads.loader().PauseMenuAds();      // 0, 2, 1, 3: AdMob first
  // One show for network 2 from the first call and one for network 0 from the second; a sequence
  // shared by both placements would have given a different pair.
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(ads.debugLines().front(), "GameOver_NextAds counter: 0");
}

TEST(Placement, NetworkNumbersOutsideZeroToThreeHaveNoAd) {
  AdWorld::Options options;
  // At counter 0 the entries 7 and -1 are skipped as having no ad and the third entry, network 3,
  // shows. Bad numbers must not stop the walk.
  options.remoteDocument = R"({"AdsSequence": "7,-1,3,9"})";
  AdWorld ads(options);
  ads.loader().MainMenu_Ads();
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{0, 0, 0, 1}));
}

TEST(Placement, FreeCashAndDoubleDailyRewardShareOneCounterAndRaiseTheirFlags) {
  AdWorld::Options options;
  options.settings = onlyFilling(0);
  AdWorld ads(options);
  ads.loader().FreeCash();
  ads.loader().DoubleDailyReward();
  // One call to each method brings the shared counter to 2, although no network had an ad.
  EXPECT_EQ(ads.loader().FreeCash_Counter, 2);
  EXPECT_EQ(getInt(PrefKeys::kFreeCash), 1);
  EXPECT_EQ(getInt(PrefKeys::kDoubleDailyReward), 1);
  EXPECT_EQ(getString(PrefKeys::kIsFreeCash), "Yes");
  std::vector<std::string> counters;
  // The calls log other lines too, so only the counter lines are kept for the comparison.
  for (const auto& line : ads.debugLines())
    if (line.starts_with("Free Cash counter: ")) counters.push_back(line);
  EXPECT_EQ(counters, (std::vector<std::string>{"Free Cash counter: 0", "Free Cash counter: 1"}));
}

// A network whose SDK throws is one with no ad: the next network shows and the counter moves,
// for interstitials, rewarded videos and the double reward alike; the error is said once.
TEST(Placement, AThrowingNetworkCountsAsNotReadyAndIsReportedOnce) {
  AdWorld::Options options;
  options.settings = {{"ads.admob.throws", "1"}};
  AdWorld ads(options);
  ads.loader().MainMenu_Ads();  // AdMob is tried first and its SDK throws
  EXPECT_EQ(ads.loader().MainMenu_Ads_Counter, 1);
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{0, 1, 0, 0}));
  ads.loader().FreeCash();
  EXPECT_EQ(ads.loader().FreeCash_Counter, 1);
  EXPECT_EQ(ads.shows("rewarded"), (std::vector<int>{0, 1, 0, 0}));
  // Lets the video on screen finish before another one is asked for.
  ads.run(5);
  // Back to 0 so that the throwing network is first in line again for the double reward.
  ads.loader().FreeCash_Counter = 0;
  ads.loader().DoubleDailyReward();
  EXPECT_EQ(getInt(PrefKeys::kDoubleDailyReward), 1);
  // The SDK was tried by three placements in this test, yet the log holds its error once.
  EXPECT_EQ(ads.world().log().count("AdMob failed and counts as not ready: simulated SDK failure"),
            1u);
  EXPECT_FALSE(ads.world().log().contains("placement failed"));
}

TEST(Placement, OffThePhoneNothingHappens) {
  AdWorld::Options options;
  options.platform = engine::Platform::Desktop;
  AdWorld ads(options);
  AdsLoader& loader = ads.loader();
  loader.MainMenu_Ads();
  loader.GameOver_NextAds();
  loader.DoubleDailyReward();
  loader.ShowAdmob_Onnly();
  loader.ShowVexo_RewardedVideo();
  loader.ShowIronSourceRewarded();
  EXPECT_EQ(ads.shows("interstitial"), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ads.shows("rewarded"), (std::vector<int>{0, 0, 0, 0}));
  // Off the phone the calls return before the rotation, so the counters stay put as well. The same
  // goes for the debug lines and the message about a missing ad.
  EXPECT_EQ(loader.MainMenu_Ads_Counter + loader.GameOver_NextAds_Counter, 0);
  EXPECT_EQ(loader.FreeCash_Counter, 0);
  EXPECT_TRUE(ads.debugLines().empty());
  EXPECT_FALSE(ads.world().log().contains("No Ad"));
}

struct BannerCase {
  const char* name;
  engine::Platform platform;
  std::string document;
  bool shown;
};

// The remote document must give a positive amount, and a number written as text counts too. A
// missing key is treated like zero, and the desktop shows no banner even with the amount set.
TEST(Banner, ShowsOnlyOnThePhoneWithAdsAmountSet) {
  const BannerCase cases[] = {
      {"absent", engine::Platform::Android, "{}", false},
      {"zero", engine::Platform::Android, R"({"AdsAmount": 0})", false},
      {"one", engine::Platform::Android, R"({"AdsAmount": 1})", true},
      {"as text", engine::Platform::Android, R"({"AdsAmount": "2"})", true},
      {"desktop", engine::Platform::Desktop, R"({"AdsAmount": 1})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdWorld::Options options;
    options.platform = c.platform;
    options.remoteDocument = c.document;
    AdWorld ads(options);
    ads.loader().ShowBanner_TopRight();
    EXPECT_EQ(ads.sim().bannerVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(ads.sim().bannerPosition(), 3);
    }
  }
}

// Showing again at another position moves the banner, and a hidden banner can be brought back by a
// later show.
TEST(Banner, MovesHidesAndIsDestroyedWithoutAGate) {
  AdWorld::Options options;
  options.remoteDocument = R"({"AdsAmount": 1})";
  AdWorld ads(options);
  ads.loader().ShowBanner_Bottom();
  EXPECT_EQ(ads.sim().bannerPosition(), 1);
  ads.loader().ShowBanner_Center();
  EXPECT_EQ(ads.sim().bannerPosition(), 6);
  ads.loader().HideBanner();
  EXPECT_FALSE(ads.sim().bannerVisible());
  ads.loader().ShowBanner_Top();
  EXPECT_TRUE(ads.sim().bannerVisible());

  AdWorld::Options off;
  off.platform = engine::Platform::Desktop;
  AdWorld desktop(off);
  // Destroying must work on the desktop too, where no banner was ever created, and leave the view
  // null.
  desktop.loader().DestroyBanners();
  EXPECT_EQ(GoogleMobileAdsDemoScript::instance->bannerView, nullptr);
}

}  // namespace
