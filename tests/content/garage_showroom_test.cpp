#include <gtest/gtest.h>

#include <cmath>

#include "content/menu_sprites.h"
#include "content/showroom_yard.h"
#include "content/vehicles/vehicle_catalog.h"
#include "core/vehicle_paint.h"
#include "engine/audio.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "menu/menu_manager.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace {
bool press(const std::string& path) {
  engine::SceneObject* object = engine::findByPath(path);
  auto* button = object ? object->component<engine::Button>() : nullptr;
  return button && button->press();
}

engine::Vec3 wheelAt(SuspensionOffroadCar& rig) {
  return rig.Wheels[0].Wheel->transform().position();
}
}  // namespace

// The garage shows the vehicles the levels drive: each model carries its vehicle's rig, stands
// still on the floor, and the tuning sliders move that rig.
TEST(GarageShowroom, ShowsTheRealVehiclesStillAndTunable) {
  auto game = bootRealGame();
  game->runSeconds(3.5);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  press("//AcceptButton");
  press("//DoneButton");
  ASSERT_TRUE(press("//GarageButton"));
  Menu_Manager& menu = *Menu_Manager::instance;
  const auto& sheets = content::vehicleSpecs();
  ASSERT_EQ(menu.StoreObject.size(), sheets.size());
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    auto* rig = menu.StoreObject[i]->component<SuspensionOffroadCar>();
    ASSERT_TRUE(rig) << i;
    // The figures on the vehicle's card are the physics wheel's, not a second table's.
    const float wheelCm = 200 * rig->Wheels[0].wheelCollider->radius();
    const std::string details =
        menu.InfoPanel[i]->findChild("Details")->component<engine::TextLabel>()->text;
    EXPECT_EQ(details.rfind("Wheels " + std::to_string(std::lround(wheelCm)) + " cm", 0), 0u)
        << details;
    EXPECT_EQ(menu.InfoPanel[i]->findChild("Currency")->component<engine::Image>()->sprite,
              content::iconSprite(sheets[i].currency == content::Currency::Diamonds
                                      ? content::Icon::Gem
                                      : content::Icon::Coin));
    EXPECT_EQ(rig->Wheels.size(), static_cast<std::size_t>(2 * sheets[i].axles)) << i;
    EXPECT_FLOAT_EQ(menu.StoreObject[i]->findChild("WheelFL")->transform().localPosition().z,
                    sheets[i].wheelBase / 2)
        << i;
    // Wholly on the turntable, the six-wheelers' third axle too.
    for (const auto& wheel : rig->Wheels) {
      const engine::Vec3 at = wheel.Wheel->transform().position();
      EXPECT_LT(glm::length(engine::Vec2{at.x, at.z}) + wheel.wheelCollider->radius(),
                content::showroom::kDeckRadius)
          << i;
    }
  }
  menu.Rightbtn();
  ASSERT_EQ(menu.GunCounter, 1);
  engine::SceneObject& model = *menu.StoreObject[1];
  auto& rig = *model.component<SuspensionOffroadCar>();
  ASSERT_TRUE(model.component<engine::RigidBody>()->isKinematic());
  // The orbiting camera's target is the showroom's own, not a point on a vehicle.
  EXPECT_EQ(engine::findWithTag("CameraPoint1")->parent()->name(), "Showroom");
  game->runFrames(1);
  const engine::Vec3 body = model.transform().position();
  const engine::Vec3 wheel = wheelAt(rig);
  game->runSeconds(3);
  EXPECT_LT(glm::distance(model.transform().position(), body), 1e-4f);
  EXPECT_LT(glm::distance(wheelAt(rig), wheel), 1e-3f);
  // Resting on the turntable's deck, neither sunk into it nor hanging above it.
  // Silent: the engine sound never started.
  EXPECT_TRUE(model.componentsInChildren<engine::AudioSource>(true).empty());
  EXPECT_NEAR(wheel.y, content::showroom::kDeckTop + rig.Wheels[0].wheelCollider->radius(), 0.02f);

  ASSERT_TRUE(press("//TuneButton"));
  game->runFrames(2);
  engine::SceneObject* slider = engine::findByPath("//TyreRadious");
  ASSERT_TRUE(slider);
  auto* radius = slider->component<engine::Slider>();
  radius->setValue(1.4f);
  game->runFrames(5);
  EXPECT_FLOAT_EQ(rig.Wheels[0].wheelCollider->radius(), kWheelRadiusPerScale * 1.4f);
  EXPECT_NEAR(rig.Wheels[0].Wheel->transform().localScale().x, 1.4f, 1e-4f);
}

// The garage rings what is chosen: the button of the open strip, whichever button opened or
// closed it, and the body's swatch, the unpainted one keeping its mark meanwhile.
TEST(GarageShowroom, RingsTheOpenStripAndTheChosenSwatch) {
  auto game = bootRealGame();
  game->runSeconds(3.5);
  press("//AcceptButton");
  press("//DoneButton");
  ASSERT_TRUE(press("//GarageButton"));
  auto marked = [&] {
    game->runFrames(1);
    game->prepareDrawing();
    std::string shown;
    for (const char* button : {"PaintButton", "TuneButton"})
      if (engine::findByPath(std::string("Canvas/Garage/") + button + "/Open")->activeSelf())
        shown += button;
    return shown;
  };
  EXPECT_EQ(marked(), "");
  const std::pair<const char*, const char*> steps[] = {{"PaintButton", "PaintButton"},
                                                       {"TuneButton", "TuneButton"},
                                                       {"PaintButton", "PaintButton"},
                                                       {"PaintButton", ""}};
  for (const auto& [pressed, expected] : steps) {
    ASSERT_TRUE(press(std::string("Canvas/Garage/") + pressed));
    EXPECT_EQ(marked(), expected) << "after " << pressed;
  }

  ASSERT_TRUE(press("Canvas/Garage/PaintButton"));
  game->runFrames(1);
  auto active = [](const std::string& path) {
    engine::SceneObject* object = engine::findByPath("//BodyPaint/" + path);
    return object && object->activeSelf();
  };
  EXPECT_TRUE(active("Swatch0/Marker"));
  ASSERT_TRUE(press("//BodyPaint/Swatch5"));
  EXPECT_TRUE(active("Swatch5/Marker"));
  EXPECT_FALSE(active("Swatch0/Marker"));
  EXPECT_TRUE(active("Swatch0/Original"));
  ASSERT_TRUE(press("//BodyPaint/Swatch0"));
  EXPECT_TRUE(active("Swatch0/Marker"));
  EXPECT_FALSE(active("Swatch5/Marker"));
  VehiclePaint::forgetAll();
}
