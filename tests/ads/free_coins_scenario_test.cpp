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

TEST(FreeCoinsScenario, TheMainMenuButtonPaysAHundredCoinsOnThePhone) {
  TemporaryFolder data;
  const GameRun run = runOffroad(
      onlyFilling("vexo", {"--mobile", "--scenario", scenarioPath("ads_free_coins_menu.scenario"),
                           "--data-dir", data.path().string()}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(R"("FreeCash":0)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(R"("coins":300)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Simulated ad on screen: Vexo Ads rewardedVideo"), std::string::npos);
}

TEST(FreeCoinsScenario, TheTestPanelButtonPaysAHundredCoinsOnThePhone) {
  TemporaryFolder data;
  const GameRun run = runOffroad(onlyFilling(
      "ironsource", {"--mobile", "--set", "app.startScene=Test", "--scenario",
                     scenarioPath("ads_free_coins.scenario"), "--data-dir", data.path().string()}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(R"("FreeCash":0)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(R"("coins":100)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Simulated ad on screen: ironSource rewarded video"),
            std::string::npos);
}

TEST(FreeCoinsScenario, TheDesktopShowsNoAd) {
  const GameRun run = runScenario("wait 2\npress //FreeCoins\nwait 4\ndump-prefs\n",
                                  {"--set", "app.startScene=Test"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Simulated ad on screen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(R"("coins")"), std::string::npos) << run.output;
}

}  // namespace
