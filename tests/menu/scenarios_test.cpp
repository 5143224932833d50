#include <gtest/gtest.h>

#include "tests/support/run_game.h"

// The menu and garage flows through the executable, from a fresh install; each scenario checks
// the screens and the store on its way.
namespace {
class MenuScenarios : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(MenuScenarios, PassesThroughTheExecutable) {
  const GameRun run = runScenario(scenarioText(GetParam()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Flows, MenuScenarios,
    ::testing::Values("menu_first_start.scenario", "menu_mission_level_one.scenario",
                      "garage_buy_vehicle_one.scenario", "garage_short_of_money.scenario",
                      "back_key_menu.scenario", "mode_panel_marks_what_next_plays.scenario"));
