#include <gtest/gtest.h>

#include "tests/support/run_game.h"

// The level flows through the executable, from a fresh install.
namespace {
class LevelScenarios : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(LevelScenarios, PassesThroughTheExecutable) {
  const std::string text = scenarioText(GetParam());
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
