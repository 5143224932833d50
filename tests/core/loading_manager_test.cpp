/*
 * Drives the loading screen through a whole scene change in a world of two small scenes. LoadLevel
 * opens the window and starts the staged load, frames carry it forward, and the switch waits for
 * the button or SwitchScene. CancelOperation goes back to the scene being left. Each scene builds
 * its own window, so a change of scene also replaces the manager.
 */
#include "core/loading_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "content/loading_window.h"
#include "content/ui_kit.h"
#include "engine/scenes.h"
#include "tests/support/test_world.h"

namespace {

// Two scenes, each with a loading window like the game's; the second takes three staging steps.
class LoadingManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto withWindow = [](engine::Scene& s) {
      content::addLoadingWindow(content::canvas(s, "Canvas"));
    };
    world.runtime().addScene({"Here", {withWindow}});
    world.runtime().addScene({"There",
                              {[](engine::Scene& s) { s.createObject("Step1"); },
                               [](engine::Scene& s) { s.createObject("Step2"); }, withWindow}});
    world.start("Here");
    world.runFrames(1);
  }
  // Looks the instance up on every call, so after a switch it gives the new scene's manager; a
  // reference kept from before would dangle.
  LoadingManager& manager() { return *LoadingManager::instance; }
  TestWorld world;
};

TEST_F(LoadingManagerTest, StartsIdle) {
  EXPECT_FALSE(manager().LoadingWindow->activeSelf());
  EXPECT_FALSE(manager().LoadButton->interactable);
  EXPECT_EQ(manager().unloadSceneName, "");
  EXPECT_EQ(manager().loadingSceneName, "");
  EXPECT_EQ(manager().operation, nullptr);
  manager().SwitchScene();  // nothing started: nothing happens
  world.runFrames(2);
  EXPECT_EQ(world.activeScene(), "Here");
}

TEST_F(LoadingManagerTest, BarFillsAndButtonWaitsForTheReadyPoint) {
  manager().LoadLevel("There", "Here");
  EXPECT_TRUE(manager().LoadingWindow->activeSelf());
  EXPECT_EQ(manager().loadingSceneName, "There");
  EXPECT_EQ(manager().unloadSceneName, "Here");
  ASSERT_NE(manager().operation, nullptr);
  EXPECT_FLOAT_EQ(manager().loadingBar->fillAmount, 0.0f) << "the first step ran inside the call";

  // After two frames the bar must be strictly between empty and full, which shows that the load is
  // spread over frames and not finished in one go.
  world.runFrames(2);
  const float partial = manager().loadingBar->fillAmount;
  EXPECT_GT(partial, 0.0f);
  EXPECT_LT(partial, 1.0f);
  EXPECT_FALSE(manager().LoadButton->interactable);

  world.runFrames(2);
  EXPECT_FLOAT_EQ(manager().loadingBar->fillAmount, 1.0f);
  EXPECT_TRUE(manager().LoadButton->interactable);
  // Half a second of further frames shows that a full bar does not switch scenes by itself.
  world.runFrames(30);
  EXPECT_EQ(world.activeScene(), "Here") << "nothing switches before the press";

  EXPECT_TRUE(manager().LoadButton->press());
  world.runFrames(1);
  EXPECT_EQ(world.activeScene(), "There");
  ASSERT_TRUE(LoadingManager::instance);
  EXPECT_FALSE(LoadingManager::instance->LoadingWindow->activeSelf()) << "a fresh, idle screen";
}

TEST_F(LoadingManagerTest, ReloadingTheCurrentSceneGoesThroughTheWindow) {
  manager().LoadLevel("Here", "Here");
  world.runFrames(2);
  // The scene's name is the same before and after a reload, so the name proves nothing. This Ref
  // turns false once the old manager is destroyed, and that is the evidence of a fresh load.
  engine::Ref<LoadingManager> old = LoadingManager::instance;
  EXPECT_TRUE(manager().LoadButton->interactable);
  EXPECT_EQ(world.activeScene(), "Here");
  manager().SwitchScene();
  world.runFrames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(LoadingManager::instance);
}

TEST_F(LoadingManagerTest, CancelLoadsTheSceneBeingLeftAfresh) {
  engine::Ref<LoadingManager> old = LoadingManager::instance;
  manager().LoadLevel("There", "Here");
  world.runFrames(1);
  manager().CancelOperation();
  world.runFrames(5);
  EXPECT_EQ(world.activeScene(), "Here");
  EXPECT_FALSE(old) << "the scene being left was loaded afresh";
  EXPECT_FALSE(LoadingManager::instance->LoadingWindow->activeSelf());
}

TEST_F(LoadingManagerTest, TipIsChosenFromTheList) {
  // With a single entry the choice is certain, so the text can be compared exactly.
  manager().TipStrings = {"only"};
  manager().LoadLevel("There", "Here");
  EXPECT_EQ(manager().TipText->text, "only");

  std::set<std::string> seen;
  manager().TipStrings = {"a", "b", "c"};
  // Every call picks a tip anew. If the three are equally likely, 40 picks miss one of them with a
  // chance of 3 * (2/3)^40, about one in four million.
  for (int i = 0; i < 40; ++i) {
    manager().LoadLevel("There", "Here");
    seen.insert(manager().TipText->text);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
