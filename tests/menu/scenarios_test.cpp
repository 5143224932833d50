#include <gtest/gtest.h>

#include "tests/support/run_game.h"

TEST(MenuScenarios, FreshStartShowsPrivacyAndTheFirstStartState) {
  const GameRun run = runScenario(scenarioText("menu_first_start.scenario"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* entry : {"\"coins\":200", "\"Diamond\":0", "\"UnlockLevel\":1",
                            "\"qualityhover\":1", "\"Onetime\":1"})
    EXPECT_NE(run.output.find(entry), std::string::npos) << entry << "\n" << run.output;
}

TEST(MenuScenarios, MissionModeAndNextStartLevelOne) {
  const GameRun run = runScenario(scenarioText("menu_mission_level_one.scenario"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(MenuScenarios, BuyingVehicleOneLeavesItOwnedAndTheBalanceReduced) {
  const GameRun run = runScenario(scenarioText("garage_buy_vehicle_one.scenario"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(MenuScenarios, TheBackKeyClosesTheOpenSubPanelBeforeArmingTheExit) {
  const GameRun run = runScenario(scenarioText("back_key_menu.scenario"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}
