/*
 * Runs whole scenario scripts through the game executable and judges them by exit code and printed
 * output. Most of the scripts only need to exit with 0. The camera test also reads the vehicle
 * dumps in the output and compares the sequence of camera names.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "tests/support/run_game.h"

// The level flows through the executable, from a fresh install.
namespace {
class LevelScenarios : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(LevelScenarios, PassesThroughTheExecutable) {
  const std::string text = scenarioText(GetParam());
  // A scenario without text stops here with its name, before the executable is run.
  ASSERT_FALSE(text.empty()) << GetParam();
  const GameRun run = runScenario(text);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Flows, LevelScenarios,
                         ::testing::Values("level_one_to_two.scenario", "level_time_out.scenario",
                                           "level_pause_resume.scenario",
                                           "open_world_pause_replay_home.scenario",
                                           "garage_tuning_in_level.scenario",
                                           "back_key_levels.scenario"));

namespace {
// The "camera" of every `dump-vehicle` line, in order.
std::vector<std::string> dumpedCameras(const std::string& output) {
  std::vector<std::string> cameras;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // The output can hold other lines too, so only those that open a JSON object are parsed, and
    // dumps without a camera are skipped.
    if (!line.starts_with('{')) continue;
    const auto vehicle = engine::Json::parse(line);
    if (vehicle && vehicle->has("camera")) cameras.push_back((*vehicle)["camera"].asString());
  }
  return cameras;
}
}  // namespace

TEST(LevelCameraButton, TheButtonAndTheCKeyStepThroughTheCamerasInBothLevels) {
  const GameRun run = runScenario(scenarioText("level_camera_button.scenario"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> level = {"Follow", "Point1", "Point2"};
  std::vector<std::string> both = level;
  // The expected list is the three views twice, once for each level. The comparison is exact, so
  // one dump too many or too few fails as well.
  both.insert(both.end(), level.begin(), level.end());
  EXPECT_EQ(dumpedCameras(run.output), both) << run.output;
}
