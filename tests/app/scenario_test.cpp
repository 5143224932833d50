/*
 * Runs the game on short scripts and judges the runs by exit code and printed text. The scripts go
 * through runScenario, one command a line, and dumps in the output are read back as JSON. Exit
 * code 2 stands for a script or option that is refused for its form, 1 for a step that fails as
 * the game runs. Some scripts end in a wrong step on purpose: the line number in its message shows
 * that the steps before it passed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "tests/support/run_game.h"

namespace {

TEST(ScenarioTest, ReachesTheMainMenuAndDumpsTheStore) {
  const GameRun run = runScenario("wait 3.5\nexpect-scene MainMenu\ndump-prefs\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Scene MainMenu is active"), std::string::npos) << run.output;
  const engine::Json store = dumpedStore(run.output);
  EXPECT_EQ(store["coins"].asInt(), 200) << run.output;  // the first start's gift
  EXPECT_EQ(store["UnlockLevel"].asInt(), 1) << run.output;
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
      {{}, "dump-vehicle\n", 1, "no driven vehicle in this scene"},
      {{}, "expect-vehicle-speed 9 1\n", 2, "MIN no greater than MAX"},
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
  // /dev/zero holds no line ends, so its bytes make one endless line. The message must still name
  // the file limit, 1024 * 1024 bytes, so the size has to be checked before the line length.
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

// What a player sees of the vehicle, read at rest on the start pad and after three seconds of
// full throttle; paths that start from a name found anywhere.
TEST(ScenarioTest, ReadsTheDrivenVehicleAndPathsBelowANameFoundAnywhere) {
  const GameRun run = runScenario(
      "set-pref LevelNo 1\nload-scene TrackGamePlay\nwait 1\nexpect-vehicle-speed 0 1\n"
      "dump-vehicle\naxis Vertical 1\nwait 3\ndump-vehicle\nexpect-inactive "
      "//PauseDialog/Title\nexpect-text //PauseDialog/Title PAUSED\nexpect-vehicle-speed 0 5\n");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(":11: expected the vehicle at 0 to 5 km/h, found"), std::string::npos)
      << run.output;
  std::vector<engine::Json> dumps;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("{\"camera\"")) dumps.push_back(*engine::Json::parse(line));
  // Both dumps must be there before they are indexed: the first is at rest, the second under
  // throttle.
  ASSERT_EQ(dumps.size(), 2u) << run.output;
  const engine::Json& rest = dumps[0];
  const engine::Json& moving = dumps[1];
  EXPECT_EQ(rest["camera"].asString(), "Follow");
  EXPECT_LT(rest["speed"].asDouble(), 1);
  EXPECT_GT(moving["speed"].asDouble(), 20);
  EXPECT_GT(moving["position"][2].asDouble(), rest["position"][2].asDouble() + 10);
  EXPECT_NEAR(moving["up"][1].asDouble(), 1, 0.01);
  EXPECT_GT(moving["enginePitch"].asDouble(), rest["enginePitch"].asDouble());
  EXPECT_EQ(moving["wheelsOnGround"].asInt(), 4);
  ASSERT_EQ(moving["wheels"].size(), 4u);
  for (const engine::Json& wheel : moving["wheels"]) {
    EXPECT_GT(wheel["rpm"].asDouble(), 100);
    EXPECT_EQ(wheel["surface"].asString(), "Plane010") << "the start pad";
  }
}

TEST(ScenarioTest, SameSeedSameRun) {
  const std::string scenario = "wait 4\ndump-scene\ndump-prefs\n";
  const GameRun first = runScenario(scenario, {"--seed", "7"});
  const GameRun second = runScenario(scenario, {"--seed", "7"});
  EXPECT_EQ(first.exitCode, 0);
  // The whole text is compared, so a printed value taken from the clock or from an unseeded source
  // would break this.
  EXPECT_EQ(first.output, second.output);
}

}  // namespace
