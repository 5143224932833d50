/*
 * Checks the garage's vehicles in three stages: the spec sheets against each other, a built copy
 * of every template against its sheet, and a drive up a ramp. Sheets and templates are two lists
 * matched by index, so entry i of one describes entry i of the other. The first test reads numbers
 * alone, the second inspects placed copies without running a frame, and the third runs the physics
 * with the throttle held down.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/grounds.h"
#include "content/levels/course_spec.h"
#include "content/levels/level_catalog.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "gameplay/driver.h"
#include "gameplay/excuast.h"
#include "gameplay/t_player_controller.h"
#include "gameplay/vehicle/car_audio.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/wheel_hit_collider.h"
#include "tests/support/test_world.h"

namespace {

using content::VehicleSpec;

TEST(GarageVehicles, EightThatDifferInEverythingADriverFeels) {
  const auto& sheets = content::vehicleSpecs();
  ASSERT_EQ(sheets.size(), 8u);
  // The other tests here read both lists with one index, which works only while they are equally
  // long.
  ASSERT_EQ(content::vehicleTemplates().size(), sheets.size());
  // Collects one field from every sheet into a set, where equal values collapse: if two of the
  // eight shared a mass, the result would be 7 and the comparison with sheets.size() would fail.
  // The lambdas passed in capture nothing, so they convert to the plain function pointer.
  auto distinct = [&sheets](float (*field)(const VehicleSpec&)) {
    std::set<float> values;
    for (const VehicleSpec& s : sheets) values.insert(field(s));
    return values.size();
  };
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.mass; }), sheets.size());
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.motorPower; }), sheets.size());
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.topSpeed; }), sheets.size());
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.steeringAngle; }), sheets.size());
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.brakingTorque; }), sheets.size());
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.wheelsRadius; }), sheets.size());
  // Spring rate times travel is the force at full compression. Two vehicles may share either
  // factor, but not the product.
  EXPECT_EQ(distinct([](const VehicleSpec& s) { return s.spring * s.suspensionDistance; }),
            sheets.size());
  int sixWheelers = 0;
  // A wheel bears mass * 9.81 / (2 * axles), and dividing by the spring rate gives how far it
  // sinks. For example, 1600 kg on two axles is 3924 a wheel, and a spring of 40000 then sinks
  // about 0.1, which has to be less than suspensionDistance.
  for (const VehicleSpec& s : sheets) {
    sixWheelers += s.axles == 3;
    // The springs carry the vehicle at rest without running out of travel.
    EXPECT_LT(s.mass * 9.81f / (2.0f * s.axles) / s.spring, s.suspensionDistance) << s.name;
  }
  EXPECT_GE(sixWheelers, 1);
}

TEST(GarageVehicles, EachCarriesTheWholeRigAndItsOwnSound) {
  TestWorld world;
  world.startWithObject();
  // Clips are told apart by address, so a clip shared between two slots or two vehicles is counted
  // once.
  std::set<const engine::AudioClip*> clips;
  for (std::size_t i = 0; i < content::vehicleTemplates().size(); ++i) {
    const VehicleSpec& sheet = content::vehicleSpecs()[i];
    engine::SceneObject& car =
        engine::placeCopy(content::vehicleTemplates()[i], {10.0f * i, 5, 0}, engine::kIdentity);
    // The pointer checks that guard a later dereference are ASSERTs: a missing part ends the whole
    // test at that vehicle.
    ASSERT_NE(car.component<engine::RigidBody>(), nullptr) << sheet.name;
    EXPECT_FLOAT_EQ(car.component<engine::RigidBody>()->mass(), sheet.mass);
    ASSERT_NE(car.component<T_PlayerController>(), nullptr) << sheet.name;
    const auto* controller = car.component<OffroadCarController>();
    ASSERT_NE(controller, nullptr) << sheet.name;
    EXPECT_FLOAT_EQ(controller->MotorPower, sheet.motorPower);
    const auto* rig = car.component<SuspensionOffroadCar>();
    ASSERT_NE(rig, nullptr) << sheet.name;
    ASSERT_EQ(rig->Wheels.size(), static_cast<std::size_t>(2 * sheet.axles)) << sheet.name;
    ASSERT_EQ(controller->Wheels.size(), rig->Wheels.size()) << sheet.name;
    for (std::size_t w = 0; w < rig->Wheels.size(); ++w) {
      const OffroadWheel& wheel = rig->Wheels[w];
      EXPECT_TRUE(wheel.wheelCollider && wheel.Wheel && wheel.AbsorberUp && wheel.AbsorberDown &&
                  wheel.Spring)
          << sheet.name << " wheel " << w;
      // Only the first two wheels in the list must have a Knuckle; a later wheel passes with or
      // without one.
      if (w < 2) {
        EXPECT_TRUE(wheel.Knuckle) << sheet.name;
      }
    }
    const OtherOffroadElements& e = rig->otherElements;
    EXPECT_TRUE(e.FrontCardan1 && e.RearCardan4 && e.SteeringWheel && e.SteeringRod &&
                e.SteeringShaft1 && e.SteeringShaft2 && e.TieRod4 && e.FrontRightAxle &&
                e.CenterMiddle && e.RearRightAxle && e.Steering)
        << sheet.name;
    // The second rear axle is required of three-axle vehicles alone, so a two-axle one may leave
    // these empty.
    if (sheet.axles == 3) {
      EXPECT_TRUE(e.RearRearLeftAxle && e.RearRearRightAxle) << sheet.name;
    }
    EXPECT_NE(car.componentInChildren<WheelHitCollider>(), nullptr) << sheet.name;
    EXPECT_NE(car.componentInChildren<excuast>(), nullptr) << sheet.name;
    EXPECT_NE(car.componentInChildren<Driver>(), nullptr) << sheet.name;
    const auto* audio = car.component<CarAudio>();
    ASSERT_NE(audio, nullptr) << sheet.name;
    for (const auto& clip :
         {audio->lowAccelClip, audio->lowDecelClip, audio->highAccelClip, audio->highDecelClip}) {
      ASSERT_NE(clip, nullptr) << sheet.name;
      clips.insert(clip.get());
    }
  }
  // Four clips for each of eight vehicles makes 32, reached only if no clip is used twice.
  EXPECT_EQ(clips.size(), 4 * content::vehicleTemplates().size());
}

// No road of the courses is steeper than kSteepestRoadDegrees (courses_test.cpp): every vehicle
// must climb that from a standstill, or some levels could not be finished.
TEST(GarageVehicles, EveryOneClimbsTheSteepestCourseRampFromRest) {
  for (std::size_t i = 0; i < content::vehicleTemplates().size(); ++i) {
    // A new world for each vehicle keeps the one before it off the ramp.
    TestWorld world;
    engine::SceneObject& root = world.startWithObject();
    content::flatGround(root);
    content::slope(root, {0, 0, 8}, content::kSteepestRoadDegrees, 40, 10);  // 11.7 m up
    engine::SceneObject& car =
        engine::placeCopy(content::vehicleTemplates()[i], {0, 0.7f, 0}, engine::kIdentity);
    // The car is placed above the ground, so it gets a second to drop and settle before the
    // throttle opens.
    world.runSeconds(1);
    world.setAxis("Vertical", 1);
    float highest = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
      world.runFrames(1);
      // The peak is kept rather than the last height, so a car that got up there and then rolled
      // back or drove off the end still counts.
      highest = std::max(highest, car.transform().position().y);
    }
    // Two thirds of the way up the 12 m rise within eight seconds.
    EXPECT_GT(highest, 8.0f) << content::vehicleSpecs()[i].name;
  }
}

}  // namespace
