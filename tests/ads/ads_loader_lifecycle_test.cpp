/*
 * Loads scenes that each carry a full ad rig and checks that the first rig's singletons stay in
 * charge while later copies disappear. The remaining tests cover the frame in which the rig moves
 * out of its scene, the play time counter and the screen's sleep setting.
 */
#include <gtest/gtest.h>

#include "ads/ad_ids.h"
#include "ads/on_rewarded_complete.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "tests/ads/ad_world.h"

namespace {

// Records whether the engine ever started an object that was created after the rig.
class StartProbe : public engine::Component {
 public:
  void onStart() override { started = true; }
  bool started = false;
};

void rigScene(engine::Scene& scene) {
  buildAdRig(scene, false);
  scene.createObject("After").addComponent<StartProbe>();
}

TEST(AdsLoaderLifecycle, SurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
  TestWorld world(phoneConfig());
  world.addScene("First", rigScene);
  world.addScene("Second", rigScene);
  world.start("First");
  world.runSeconds(1.5);
  AdsLoader* first = AdsLoader::instance.get();
  AdIds* ids = AdIds::_instance.get();
  OnRewardedComplete* payout = OnRewardedComplete::instance.get();
  ASSERT_NE(first, nullptr);
  // Moves the counter off zero, so a loader that was replaced or reset by the scene load would
  // show up as 0 below.
  first->GameOver_NextAds();
  EXPECT_EQ(first->GameOver_NextAds_Counter, 1);

  world.loadScene("Second");
  // Gives the second scene's rig time to start and remove itself before the roots are counted.
  world.runFrames(2);
  EXPECT_EQ(AdsLoader::instance.get(), first);
  EXPECT_EQ(AdIds::_instance.get(), ids);
  EXPECT_EQ(OnRewardedComplete::instance.get(), payout);
  EXPECT_EQ(first->GameOver_NextAds_Counter, 1);
  int rigs = 0;
  for (engine::SceneObject* root : engine::Scenes::rootObjects())
    rigs += root->name() == "AdsManager";
  EXPECT_EQ(rigs, 1);
}

// The orchestrator leaves its scene for the kept objects while the scene is being activated;
// the objects after it must still come to life.
TEST(AdsLoaderLifecycle, ObjectsAfterTheOrchestratorStillStart) {
  TestWorld world(phoneConfig());
  world.addScene("First", rigScene);
  world.start("First");
  world.runFrames(2);
  auto* probe = world.find("//After")->component<StartProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->started);
}

TEST(AdsLoaderLifecycle, PlayTimeFollowsScaledTimeOnly) {
  AdWorld ads;
  const float before = ads.loader().TotalGamePlayTime;
  EXPECT_NEAR(before, 1.5f, 0.02f);
  engine::Time::setTimeScale(0);
  ads.run(10);
  // Ten seconds at time scale 0 must add nothing at all, hence the comparison without the wider
  // tolerance used for running time.
  EXPECT_FLOAT_EQ(ads.loader().TotalGamePlayTime, before);
  engine::Time::setTimeScale(1);
  ads.run(2);
  EXPECT_NEAR(ads.loader().TotalGamePlayTime, before + 2, 0.02f);
}

TEST(AdsLoaderLifecycle, KeepsTheScreenAwake) {
  AdWorld ads;
  EXPECT_EQ(engine::Device::sleepTimeout(), engine::Device::kNeverSleep);
}

}  // namespace
