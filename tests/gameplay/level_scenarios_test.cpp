#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/run_game.h"

// The level flows through the executable, from a fresh install.
namespace {
std::string scenario(const std::string& name) {
  std::ifstream in(std::string(OFFROAD_SOURCE_DIR) + "/tests/scenarios/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LevelScenarios : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(LevelScenarios, PassesThroughTheExecutable) {
  const std::string text = scenario(GetParam());
  ASSERT_FALSE(text.empty()) << GetParam();
  const GameRun run = runScenario(text);
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Flows, LevelScenarios,
                         ::testing::Values("level_one_to_two.txt", "level_time_out.txt",
                                           "level_pause_resume.txt",
                                           "open_world_pause_replay_home.txt",
                                           "garage_tuning_in_level.txt"));
