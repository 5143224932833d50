/*
 * Boots the real game to check the timed step from splash to main menu, and that GameManager is
 * one shared object.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/loading_manager.h"
#include "engine/scenes.h"
#include "tests/support/test_world.h"

namespace {

TEST(StartUpTest, SplashLoadsTheMainMenuAtOnceAfterThreeSeconds) {
  auto game = bootRealGame();
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Splash");
  // The two runs bracket the three seconds: still the splash at 2.95, the menu by 3.05. The margin
  // keeps frame rounding from deciding the result.
  game->runSeconds(2.95);
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Splash");
  game->runSeconds(0.1);
  EXPECT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  ASSERT_TRUE(LoadingManager::instance);
  EXPECT_FALSE(LoadingManager::instance->LoadingWindow->activeSelf())
      << "the splash never goes through the loading screen";
  EXPECT_EQ(game->preferences().dumpJson().find("LevelNo"), std::string::npos)
      << "the splash writes no key";
}

TEST(StartUpTest, GameManagerIsOneObjectMadeOnFirstUse) {
  GameManager& first = GameManager::Instance();
  EXPECT_EQ(&first, &GameManager::Instance());
  EXPECT_EQ(first.SelectedFreeMode, 0);
}

}  // namespace
