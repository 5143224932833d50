#include <gtest/gtest.h>

#include "tests/support/run_game.h"

namespace {

const std::string kScenario =
    std::string(OFFROAD_SOURCE_DIR) + "/tests/scenarios/ads_free_coins.scenario";

std::vector<std::string> onlyIronSource(std::vector<std::string> arguments) {
  for (const char* network : {"admob", "applovin", "vexo"}) {
    arguments.push_back("--set");
    arguments.push_back(std::string("ads.") + network + ".fill=0");
  }
  arguments.insert(arguments.end(), {"--set", "app.startScene=Test"});
  return arguments;
}

TEST(FreeCoinsScenario, AWatchedVideoOnThePhonePaysAHundredCoins) {
  TemporaryFolder data;
  const GameRun run = runOffroad(
      onlyIronSource({"--mobile", "--scenario", kScenario, "--data-dir", data.path().string()}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(R"("FreeCash":0)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(R"("coins":100)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Simulated ad on screen: ironSource rewarded video"),
            std::string::npos);
}

TEST(FreeCoinsScenario, TheDesktopShowsNoAd) {
  const GameRun run =
      runScenario("wait 2\npress //FreeCoins\nwait 4\ndump-prefs\n", onlyIronSource({}));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Simulated ad on screen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(R"("coins")"), std::string::npos) << run.output;
}

}  // namespace
