#include <gtest/gtest.h>

#include "tests/support/run_game.h"

namespace {

TEST(ScenarioTest, ReachesTheMainMenuAndDumpsTheStore) {
  const GameRun run = runScenario("wait 3.5\nexpect-scene MainMenu\ndump-prefs\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Scene MainMenu is active"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find('{'), std::string::npos) << run.output;
}

TEST(ScenarioTest, FailedExpectationExitsNonZeroNamingWhatDiffered) {
  const GameRun run = runScenario("# still on the splash\nwait 1\nexpect-scene MainMenu\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find(":3: expected scene MainMenu, found Splash"), std::string::npos)
      << run.output;
}

TEST(ScenarioTest, MisuseAndBadOptionsAreReportedClearly) {
  struct Case {
    std::vector<std::string> arguments;
    std::string scenario;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {{}, "jump 3\n", 2, "unknown command 'jump'"},
      {{}, "wait soon\n", 2, "not a number: soon"},
      {{}, "press //NoSuchButton\n", 1, "no object at //NoSuchButton"},
      {{}, "expect-pref coins 5\n", 1, "expected pref coins = 5, found (missing)"},
      {{"--frame-dt", "9"}, "", 2, "--frame-dt"},
      {{"--no-such-option"}, "", 2, "no-such-option"},
      {{"--help"}, "", 0, "wait-downloads [SECONDS]"},
      {{},
       "wait 0.1\n" + std::string(5000, 'x') + "\n",
       2,
       ":2: line longer than 4096 characters, the limit"},
  };
  for (const Case& c : cases) {
    const GameRun run = runScenario(c.scenario, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.scenario << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.scenario << run.output;
  }
}

// Input without end (a device, a file of random bytes) stops at the size limit at once instead
// of growing for ever.
TEST(ScenarioTest, AScenarioFileOverTheSizeLimitEndsTheRunNamingTheLimit) {
  const TemporaryFolder data;
  const GameRun run = runOffroad({"--scenario", "/dev/zero", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("larger than 1048576 bytes, the limit"), std::string::npos)
      << run.output;
}

// How the gallery starts a picture at any level without playing the ones before it.
TEST(ScenarioTest, SetUpLinesStoreTypedValuesAndStartALaterLevel) {
  const GameRun run = runScenario(
      "set-pref LevelNo 25\nset-pref Volume 0.5\nset-pref Name Red Fox\nquality 2\n"
      "expect-pref Volume 0.5\nexpect-pref Name Red Fox\nload-scene TrackGamePlay\nwait 1\n"
      "expect-active Level25\nquality 3\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(":10: quality needs a level from 0 to 2"), std::string::npos)
      << run.output;
}

TEST(ScenarioTest, SameSeedSameRun) {
  const std::string scenario = "wait 4\ndump-scene\ndump-prefs\n";
  const GameRun first = runScenario(scenario, {"--seed", "7"});
  const GameRun second = runScenario(scenario, {"--seed", "7"});
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.output, second.output);
}

}  // namespace
