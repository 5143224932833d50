#include <gtest/gtest.h>

#include "tests/support/run_game.h"

namespace {

// Every network but `ready` never fills.
std::vector<std::string> onlyFilling(const std::string& ready, std::vector<std::string> arguments) {
  for (const std::string network : {"admob", "applovin", "vexo", "ironsource"}) {
    if (network == ready) continue;
    arguments.push_back("--set");
    arguments.push_back("ads." + network + ".fill=0");
  }
  return arguments;
}

// The menu's button and the ad test panel's, each through a different network, the only one
// that fills; the scenarios check the balance and the pending reward on the way.
TEST(FreeCoinsScenario, EachFreeCoinsButtonPaysAHundredCoinsOnThePhone) {
  struct Case {
    const char* network;
    std::vector<std::string> start;
    const char* scenario;
    const char* adShown;
  };
  const Case cases[] = {
      {"vexo", {}, "ads_free_coins_menu.scenario", "Vexo Ads rewardedVideo"},
      {"ironsource",
       {"--set", "app.startScene=Test"},
       "ads_free_coins.scenario",
       "ironSource rewarded video"},
  };
  for (const Case& c : cases) {
    TemporaryFolder data;
    std::vector<std::string> arguments = c.start;
    arguments.insert(arguments.end(), {"--mobile", "--scenario", scenarioPath(c.scenario),
                                       "--data-dir", data.path().string()});
    const GameRun run = runOffroad(onlyFilling(c.network, arguments));
    EXPECT_EQ(run.exitCode, 0) << c.scenario << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("Simulated ad on screen: ") + c.adShown),
              std::string::npos)
        << c.scenario;
  }
}

TEST(FreeCoinsScenario, TheDesktopShowsNoAd) {
  const GameRun run = runScenario("wait 2\npress //FreeCoins\nwait 4\ndump-prefs\n",
                                  {"--set", "app.startScene=Test"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Simulated ad on screen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(R"("coins")"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Toast: Sorry! No Video Available."), std::string::npos) << run.output;
}

}  // namespace

namespace {

// Filled by the phone's stand-in network in the showroom and on the plaza; where no ad comes
// (the desktop), the board stays down rather than standing empty.
TEST(NativeAdBillboard, StandsWhereAnAdFilledItAndNowhereElse) {
  const std::string text = scenarioText("native_ad_billboard.scenario");
  EXPECT_EQ(runScenario(text, {"--mobile"}).exitCode, 0);
  const GameRun desktop = runScenario(text);
  EXPECT_NE(desktop.output.find("expected Showroom/NativeAdBillboard/Board active, found inactive"),
            std::string::npos)
      << desktop.output;
}

TEST(AdDemoScenes, TheTestPanelReachesThemAndTheyLoadEachOther) {
  const GameRun run = runScenario(scenarioText("ads_demo_scenes.scenario"),
                                  {"--mobile", "--set", "app.startScene=Test"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
