/*
 * Checks how wheel and suspension values reach a vehicle, from the store at level start and from
 * the tuning panel during a pause, and that the finish trigger ends a run. The tuning tests use
 * rig vehicles, because the plain box vehicle has no suspension to adjust. They compare both the
 * rig's settings and the radius of a wheel collider, so a value that is noted but never passed on
 * to the physics is caught. The panel works on a separate model beside the driven vehicle, and
 * that model must not disturb the level.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/wheel_collider.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/track_game_controller.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "menu/vehicle_modification1.h"
#include "tests/gameplay/level_fixture.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

namespace {
std::vector<engine::Template> rigVehicles() {
  return {fixture::rigVehicle("Vehicle0"), fixture::rigVehicle("Vehicle1")};
}

// The keys carry the vehicle's number, so each vehicle has its own four values.
void storeTuning(int vehicle, float center, float width, float radius, float suspension) {
  prefs::setFloat(tuningKey(kCenterSuspension, vehicle), center);
  prefs::setFloat(tuningKey(kTyreWidth, vehicle), width);
  prefs::setFloat(tuningKey(kTyreRadious, vehicle), radius);
  prefs::setFloat(tuningKey(kSuspensionWidth, vehicle), suspension);
}

SuspensionOffroadCar& rigOf(engine::SceneObject& vehicle) {
  return *vehicle.component<SuspensionOffroadCar>();
}

// Reads the collider, not the rig's setting, to show that a change arrived at the wheel. The first
// wheel stands for the rest.
float wheelRadius(engine::SceneObject& vehicle) {
  return rigOf(vehicle).Wheels[0].wheelCollider->radius();
}
}  // namespace

TEST(StoredTuning, AppliesOnlyWhenAllFourValuesAreNonZero) {
  struct Case {
    float radius;
    bool applied;
  };
  // In the second case only the radius is 0, yet the other three stored values must be dropped
  // too.
  for (const Case c : {Case{1.3f, true}, Case{0.0f, false}}) {
    fixture::LevelWorld run{{90}, 1, rigVehicles()};
    // The same number selects the vehicle and the stored values below. Values kept for a different
    // vehicle would not be looked up.
    prefs::setInt(kWeaponNo, 1);
    storeTuning(1, 0.05f, 1.2f, c.radius, 0.2f);
    run.startTrack();
    SuspensionOffroadCar& rig = rigOf(run.vehicle());
    if (c.applied) {
      EXPECT_FLOAT_EQ(rig.CenterHeight, 0.05f);
      EXPECT_FLOAT_EQ(rig.WheelsWidth, 1.2f);
      EXPECT_FLOAT_EQ(rig.WheelsRadius, 1.3f);
      EXPECT_FLOAT_EQ(rig.SuspensionWidth, 0.2f);
      // The radius setting is a scale, so the collider gets 1.3 times the radius that belongs to
      // scale 1.
      EXPECT_NEAR(wheelRadius(run.vehicle()), 1.3f * kWheelRadiusPerScale, 1e-5f);
    } else {
      EXPECT_FLOAT_EQ(rig.CenterHeight, 0.0f) << "the template's values stay";
      EXPECT_FLOAT_EQ(rig.WheelsWidth, 1.0f);
      EXPECT_FLOAT_EQ(rig.WheelsRadius, 1.0f);
      EXPECT_FLOAT_EQ(rig.SuspensionWidth, 0.1f);
      EXPECT_NEAR(wheelRadius(run.vehicle()), kWheelRadiusPerScale, 1e-5f);
    }
  }
}

TEST(InLevelTuning, RetunesTheDrivenVehicleAndTheModelWithoutStoring) {
  fixture::LevelWorld run{{90}, 1, rigVehicles()};
  prefs::setInt(kWeaponNo, 1);
  run.startTrack();
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  ASSERT_TRUE(run.world.press("//TuneBtn"));
  run.world.runFrames(1);
  EXPECT_FALSE(run.world.find("HUD/PauseDialog")->activeSelf());
  EXPECT_TRUE(run.world.find("TuningStage/TuningCamera")->activeSelf());
  VehicleModification1& panel = *VehicleModification1::instance;
  // The panel holds a model for each of the two vehicles and shows only the one being driven, here
  // number 1.
  ASSERT_EQ(panel.vehicle.size(), 2u);
  EXPECT_TRUE(panel.vehicle[1]->activeSelf());
  EXPECT_FALSE(panel.vehicle[0]->activeSelf());

  panel.CenterSuspension->setValue(0.08f);
  panel.TyreRadious->setValue(1.25f);
  // No frame runs after the sliders move, so both the driven vehicle and its model must be updated
  // within setValue.
  for (engine::SceneObject* v : {&run.vehicle(), panel.vehicle[1].get()}) {
    EXPECT_FLOAT_EQ(rigOf(*v).CenterHeight, 0.08f) << v->name();
    EXPECT_NEAR(wheelRadius(*v), 1.25f * kWheelRadiusPerScale, 1e-5f) << v->name();
  }
  // The store still has no key for these values, which is why the replay below comes up with the
  // template's height of 0.
  EXPECT_FALSE(prefs::hasKey(tuningKey(kCenterSuspension, 1)));
  EXPECT_FALSE(prefs::hasKey(tuningKey(kTyreRadious, 1)));

  ASSERT_TRUE(run.world.press("//TuningCloseBtn"));
  EXPECT_TRUE(run.world.find("HUD/PauseDialog")->activeSelf());
  ASSERT_TRUE(run.world.press("//PauseReplayBtn"));
  run.finishLoading();
  // The replay builds the level again, so the vehicle is looked up afresh instead of through an
  // earlier reference.
  EXPECT_FLOAT_EQ(rigOf(run.vehicle()).CenterHeight, 0.0f) << "a replay starts untuned again";
}

TEST(InLevelTuning, TheModelNeitherDrivesNorFinishes) {
  fixture::LevelWorld run{{90}, 1, rigVehicles()};
  run.startTrack();
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  ASSERT_TRUE(run.world.press("//TuneBtn"));
  run.world.runFrames(5);
  engine::SceneObject& model = *VehicleModification1::instance->vehicle[0];
  EXPECT_TRUE(model.component<engine::RigidBody>()->isKinematic());
  // The level camera finds its target by this tag. Each tagged object is traced up to its topmost
  // parent, which must be the driven vehicle.
  for (engine::SceneObject* target : engine::findAllWithTag("CameraPoint1")) {
    engine::SceneObject* root = target;
    while (root->parent()) root = root->parent();
    EXPECT_EQ(root, &run.vehicle()) << "the camera must not find the model";
  }
}

TEST(FinishTrigger, TheVehicleEnteringTheFinishEndsTheRunOnce) {
  fixture::LevelWorld run{{90}};
  prefs::setInt(kCoins, 0);
  run.startTrack();
  run.body().setVelocity({0, 0, 15});
  run.body().setUseGravity(false);  // glides above the ground, straight into the finish
  run.vehicle().transform().setPosition(run.vehicle().transform().position() +
                                        engine::Vec3{0, 0.1f, 0});
  // The vehicle is 4 long, so its front meets the trigger at z = 39 when its centre is at 37. At
  // 15 per second that takes about 2.5 s, well within the 4 s.
  run.world.runSeconds(4);
  EXPECT_TRUE(T_UIManager::instance->onetimecheckComFailed);
  EXPECT_TRUE(run.body().isKinematic());
  // With far more than 27 of the 90 seconds left the finish pays the full 150, and only once.
  EXPECT_EQ(prefs::getInt(kCoins), 150);
  // Without the stop at the finish, 4 s at this speed would carry the vehicle to about z = 60.
  EXPECT_LT(run.vehicle().transform().position().z, fixture::kFinishDistance + 3);
}
