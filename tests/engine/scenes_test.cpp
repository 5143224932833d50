/*
 * Loads scenes in a TestWorld and watches the running scene give way to the next. The fixture
 * starts First with one object; Second is staged in three steps whose objects stay silent until
 * activation. Activation destroys First's objects except kept ones, and a static Ref to Marker
 * shows whether Second's component has come alive.
 */
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/scenes.h"
#include "tests/support/test_world.h"

namespace {

struct Marker : engine::Component {
  // The static outlives each test's world, so later tests rely on the Ref reading empty once its
  // Marker is destroyed.
  static inline engine::Ref<Marker> instance;
  void onCreated() override { instance = this; }
};

// The coroutine frame holds its own copy of load, but seenDone is a reference and must outlive the
// task.
engine::Task awaitLoad(std::shared_ptr<engine::SceneLoad> load, bool& seenDone) {
  co_await engine::waitFor(load);
  seenDone = true;
}

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.addScene("First", [](engine::Scene& s) { s.createObject("InFirst"); });
    // Three staging steps: progress grows as each runs.
    world.runtime().addScene(
        {"Second",
         {[](engine::Scene& s) { s.createObject("Part1"); },
          [](engine::Scene& s) { s.createObject("Part2"); },
          [](engine::Scene& s) { s.createObject("Part3").addComponent<Marker>(); }}});
    world.start();
  }
  TestWorld world;
};

TEST_F(ScenesTest, HeldActivationStopsProgressAtNineTenths) {
  auto load = engine::Scenes::loadInBackground("Second", false);
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  world.runFrames(1);
  // One of three steps has run, and staging spans 0 to 0.9: 0.9 / 3 = 0.3.
  EXPECT_NEAR(load->progress(), 0.3f, 1e-6);
  world.runFrames(10);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(world.activeScene(), "First") << "the current scene keeps running";
  EXPECT_FALSE(Marker::instance) << "staged objects get no callbacks";

  load->allowActivation(true);
  world.runFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(world.activeScene(), "Second");
  EXPECT_TRUE(Marker::instance);
  EXPECT_EQ(world.find("InFirst"), nullptr);
}

TEST_F(ScenesTest, TaskWaitsForASceneLoad) {
  struct Waiter : engine::Component {};
  auto& waiter = world.find("InFirst")->addComponent<Waiter>();
  // A task ends with its object, so the waiter must survive the switch to Second or seenDone would
  // never be set.
  waiter.object().keepAcrossSceneLoads();
  bool seenDone = false;
  waiter.startTask(awaitLoad(engine::Scenes::loadInBackground("Second", true), seenDone));
  world.runFrames(3);
  EXPECT_FALSE(seenDone);
  world.runFrames(2);
  EXPECT_TRUE(seenDone);
}

TEST_F(ScenesTest, KeptObjectsSurviveLoadsAndOthersAreDestroyed) {
  engine::SceneObject& kept = *world.find("InFirst");
  kept.keepAcrossSceneLoads();
  engine::Ref<engine::SceneObject> keptRef = &kept;
  world.loadScene("Second");
  EXPECT_EQ(world.activeScene(), "Second");
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(world.find("InFirst"), keptRef.get());

  engine::Ref<Marker> marker = Marker::instance;
  // First is built anew with another InFirst, so survival is checked through keptRef, not by name.
  world.loadScene("First");
  EXPECT_FALSE(marker) << "a static instance reads empty once its scene is gone";
  EXPECT_TRUE(keptRef);
}

TEST_F(ScenesTest, UnloadAbandonsAStagedLoad) {
  auto load = engine::Scenes::loadInBackground("Second", false);
  // Five frames cover the three steps, so a fully staged load is waiting when it is unloaded;
  // allowing activation afterwards no longer switches scenes.
  world.runFrames(5);
  auto unload = engine::Scenes::unloadInBackground("Second");
  EXPECT_TRUE(unload->isDone());
  load->allowActivation(true);
  world.runFrames(3);
  EXPECT_EQ(world.activeScene(), "First");
  EXPECT_FALSE(load->isDone());
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorNotACrash) {
  engine::Scenes::load("Nowhere");
  world.runFrames(1);
  EXPECT_EQ(world.activeScene(), "First");
  EXPECT_TRUE(world.log().contains("Scene 'Nowhere' is not in the build list"));
}

}  // namespace
