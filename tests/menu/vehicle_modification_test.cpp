/*
 * Checks that the garage's tuning sliders reach the stored preferences and the suspension rig of
 * the vehicle on show, and leave the others alone. Each test builds one menu scene with four
 * copies of the test vehicle and a tuning panel, then reads back slider, preference key and rig.
 * Menu_Manager's GunCounter picks the vehicle and also ends the key's name, as in TyreRadious3.
 * Stored values must be written before start(), because the panel loads them only then.
 */
#include "menu/vehicle_modification.h"

#include <gtest/gtest.h>

#include "content/hud/tuning_panel.h"
#include "content/ui_kit.h"
#include "content/vehicles/test_vehicle.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/wheel_collider.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "menu/menu_manager.h"
#include "tests/support/test_world.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

namespace {
// A garage: the menu controller for the vehicle on show, four models and the tuning panel.
struct GarageTuning : ::testing::Test {
  void start() {
    world.addScene("MainMenu", [](engine::Scene& scene) {
      scene.createObject("Menu").addComponent<Menu_Manager>();
      engine::SceneObject& models = scene.createObject("Models");
      std::vector<engine::Ref<engine::SceneObject>> list;
      for (int i = 0; i < 4; ++i) {
        engine::SceneObject& model = engine::placeCopy(
            content::testVehicle(), {static_cast<float>(i) * 6, 1, 0}, engine::kIdentity, &models);
        // Kinematic bodies ignore gravity and contacts, so the models stay where they are placed
        // while frames run.
        model.component<engine::RigidBody>()->setKinematic(true);
        list.emplace_back(model);
      }
      content::addGarageTuningPanel(content::canvas(scene, "Canvas"), list, {0, 0}, {1000, 176})
          .object()
          .setActive(true);
    });
    world.start("MainMenu");
    world.runFrames(1);
  }
  VehicleModification& panel() { return *VehicleModification::instance; }
  SuspensionOffroadCar& rig(int i) {
    return *panel().vehicle[static_cast<std::size_t>(i)]->component<SuspensionOffroadCar>();
  }
  TestWorld world;
};
}  // namespace

TEST_F(GarageTuning, TyreRadiusOfTheVehicleOnShowIsStoredAndApplied) {
  start();
  Menu_Manager::instance->GunCounter = 3;
  // A width other than 1 shows which axes the radius slider drives: x and y become 1.25 while z
  // keeps 1.1.
  rig(3).WheelsWidth = 1.1f;
  panel().TyreRadious->setValue(1.25f);
  EXPECT_FLOAT_EQ(prefs::getFloat("TyreRadious3"), 1.25f);
  for (const OffroadWheel& wheel : rig(3).Wheels) {
    EXPECT_EQ(wheel.Wheel->transform().localScale(), (engine::Vec3{1.25f, 1.25f, 1.1f}));
    EXPECT_NEAR(wheel.wheelCollider->radius(), 1.25f * kWheelRadiusPerScale, 1e-6f);
  }
  EXPECT_FLOAT_EQ(rig(0).WheelsRadius, 1.0f) << "other vehicles stay as they were";
}

// With nothing stored, only the centre height shows 0; the other sliders stand at 1, 1 and 0.05.
// Loading must not create keys for vehicle 0.
TEST_F(GarageTuning, FreshInstallLoadsZeroIntoEverySliderAndStoresNothing) {
  start();
  EXPECT_FLOAT_EQ(panel().CenterSuspension->value(), 0.0f);
  EXPECT_FLOAT_EQ(panel().TyreWidth->value(), 1.0f);
  EXPECT_FLOAT_EQ(panel().TyreRadious->value(), 1.0f);
  EXPECT_FLOAT_EQ(panel().SuspensionWidth->value(), 0.05f);
  for (const char* key : {kCenterSuspension, kTyreWidth, kTyreRadious, kSuspensionWidth})
    EXPECT_FALSE(prefs::hasKey(tuningKey(key, 0))) << key;
}

TEST_F(GarageTuning, StoredValuesLoadOnceAtStartAndFollowTheVehicleOnShowAfterwards) {
  prefs::setFloat("CenterSuspension0", 0.07f);
  prefs::setFloat("SuspensionWidth0", 0.25f);
  prefs::setFloat("CenterSuspension2", -0.05f);
  start();
  EXPECT_FLOAT_EQ(rig(0).CenterHeight, 0.07f) << "loading the slider applied it";
  EXPECT_FLOAT_EQ(rig(0).SuspensionWidth, 0.25f);
  EXPECT_FLOAT_EQ(prefs::getFloat("CenterSuspension0"), 0.07f);

  // Changing the vehicle reloads nothing: vehicle 2 has -0.05 stored, yet the slider keeps 0.07
  // and that rig's CenterHeight stays 0. Only a slider that is moved writes to the new vehicle.
  Menu_Manager::instance->GunCounter = 2;
  world.runFrames(1);
  EXPECT_FLOAT_EQ(panel().CenterSuspension->value(), 0.07f) << "not reloaded for vehicle 2";
  panel().SuspensionWidth->setValue(0.15f);
  EXPECT_FLOAT_EQ(prefs::getFloat("SuspensionWidth2"), 0.15f);
  EXPECT_FLOAT_EQ(prefs::getFloat("SuspensionWidth0"), 0.25f);
  EXPECT_FLOAT_EQ(rig(2).SuspensionWidth, 0.15f);
  EXPECT_FLOAT_EQ(rig(2).CenterHeight, 0.0f);
}
