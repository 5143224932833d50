/*
 * Checks when a vehicle counts as needing recovery and where it is put back. RecoveryWorld joins a
 * driven vehicle, a route, a button and a VehicleRecovery; tests drive or move the vehicle into
 * trouble, let time pass and look at the outcome. Upside down or stuck, the vehicle waits for the
 * key, the button or a direct call; fallen off the land, it is put back without being asked. The
 * last test goes through the full level scenes and their HUD instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/grounds.h"
#include "core/driven_vehicle.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "gameplay/vehicle_recovery.h"
#include "tests/gameplay/level_fixture.h"
#include "tests/gameplay/vehicle/drive_fixture.h"

namespace {

using engine::Vec3;

// Flat land 120 m across and 160 m long ("Grass", a heightfield) with a route straight along +z
// through its middle, the test vehicle on it at `start` and a recovery watching it.
struct RecoveryWorld {
  explicit RecoveryWorld(Vec3 start = {0, 1, 0}, float heading = 0,
                         const std::function<void(engine::SceneObject&)>& extra = {})
      : drive(
            [&extra](engine::SceneObject& root) {
              // `extra` is captured by reference, which holds because the ground is built inside
              // DriveFixture's constructor, while the argument still exists.
              content::heightfieldGround(root, {-60, 0, -20}, 121, 161, 1.0f, 0.0f, "Grass");
              if (extra) extra(root);
            },
            start, heading) {
    // The driven vehicle, route and button are all set before the recovery gets its first frame.
    DrivenVehicle::set(drive.car);
    engine::SceneObject& holder = drive.world.find("Fixture")->createChild("Recovery");
    button = &holder.createChild("RecoverButton");
    recovery = &holder.addComponent<VehicleRecovery>();
    recovery->Route = {{0, 0, -10}, {0, 0, 50}, {0, 0, 130}};
    recovery->RecoverButton = button;
    drive.world.runFrames(1);
  }
  // Input outlives the world, so a held throttle would carry over into the next test.
  ~RecoveryWorld() { engine::Input::setAxis("Vertical", 0); }

  void pressRecoverKey() {
    // Held for one frame and then released, so it counts as a single press.
    engine::Input::setKey(VehicleRecovery::kRecoverKey, true);
    drive.world.runFrames(1);
    engine::Input::setKey(VehicleRecovery::kRecoverKey, false);
  }
  void moveTo(const Vec3& position, const engine::Quat& rotation = {1, 0, 0, 0}) {
    drive.car->transform().setPositionAndRotation(position, rotation);
    // Drops the speed it had, so that it does not fly on from the new place; spin is left alone.
    drive.body->setVelocity({0, 0, 0});
  }
  int wheelsOnGround() const {
    int grounded = 0;
    for (auto* wheel : drive.car->componentsInChildren<engine::WheelCollider>())
      grounded += wheel->isGrounded() ? 1 : 0;
    return grounded;
  }
  // Back on the road's centreline near `z`, upright, facing along the road, at rest.
  void expectOnTheRoad(float z, const char* what) {
    const engine::Transform& t = drive.car->transform();
    EXPECT_NEAR(t.position().x, 0, 0.05f) << what;
    EXPECT_NEAR(t.position().z, z, 1.5f) << what;
    EXPECT_GT(t.up().y, 0.999f) << what;
    EXPECT_GT(t.forward().z, 0.999f) << what;
    EXPECT_LT(drive.speed(), 0.25f) << what << ": at rest, but for a step of falling";
    // Time to drop onto the wheels, after which ground contact and the hidden button are checked.
    drive.world.runSeconds(1.5);
    EXPECT_EQ(wheelsOnGround(), 4) << what << ": it settled on its wheels";
    EXPECT_GT(t.up().y, 0.99f) << what;
    EXPECT_LT(drive.speed(), 0.3f) << what;
    EXPECT_FALSE(button->activeSelf()) << what;
  }

  DriveFixture drive;
  engine::SceneObject* button = nullptr;
  VehicleRecovery* recovery = nullptr;
};

TEST(VehicleRecovery, PutsAnUpturnedVehicleBackOnTheRoadWhenAsked) {
  RecoveryWorld w;
  w.drive.drive(1, 0, 2);
  w.drive.drive(0, 0, 1, true);
  EXPECT_FALSE(w.recovery->canRecover()) << "upright and driving";
  EXPECT_FALSE(w.button->activeSelf());
  const Vec3 upright = w.drive.position();
  w.pressRecoverKey();
  EXPECT_LT(glm::length(w.drive.position() - upright), 0.05f) << "R does nothing on the wheels";

  // Recovery keeps the distance along the route and removes the 2 m sideways offset, so the z from
  // before the flip is the one expected.
  const float flippedAt = upright.z;
  w.moveTo(upright + Vec3{2, 1.5f, 0}, engine::fromEuler(0, 30, 180));
  // 0.3 s is too short for an offer, while 1.8 s in total is enough.
  w.drive.world.runSeconds(0.3);
  EXPECT_FALSE(w.button->activeSelf()) << "a moment upside down may be a stunt";
  w.drive.world.runSeconds(1.5);
  EXPECT_LT(w.drive.car->transform().up().y, -0.9f) << "it lies on its roof";
  EXPECT_TRUE(w.recovery->canRecover());
  EXPECT_TRUE(w.button->activeSelf());
  w.pressRecoverKey();
  w.expectOnTheRoad(flippedAt, "upside down");
}

TEST(VehicleRecovery, PutsAVehicleThatFellOffTheLandBackAtOnce) {
  struct Case {
    const char* what;
    Vec3 fallenTo;
  };
  const Case cases[] = {
      {"beyond the land's edge", {75, -3, 30}},
      {"through the ground", {5, -4, 30}},
  };
  for (const Case& c : cases) {
    RecoveryWorld w;
    w.drive.drive(1, 0, 2);
    // Lets go of the controls for zero seconds, so the position read next is still the one from
    // driving on the road.
    w.drive.drive(0, 0, 0);
    const float lastOnRoad = w.drive.position().z;
    // Emptied so that the count below covers this fall alone.
    w.drive.world.log().clear();
    w.moveTo(c.fallenTo);
    w.drive.world.runFrames(2);
    EXPECT_EQ(w.drive.world.log().count("Vehicle put back on the route"), 1u) << c.what;
    // The expected z is the last one on the road, not the 30 at which it fell.
    w.expectOnTheRoad(lastOnRoad, c.what);
  }
}

TEST(VehicleRecovery, OffersToPutBackAVehicleThatCannotMoveForFiveSecondsOfThrottle) {
  // Heading across the road into a wall 6 m away.
  RecoveryWorld w({0, 1, 0}, 90, [](engine::SceneObject& root) {
    engine::SceneObject& wall = root.createChild("Wall");
    wall.addComponent<engine::BoxCollider>().setSize({1, 4, 30});
    wall.transform().setLocalPosition({7, 2, 0});
  });
  // Longer than the five-second limit, but without throttle, so none of it counts.
  w.drive.drive(0, 0, 6);
  EXPECT_FALSE(w.recovery->canRecover()) << "standing still is not being stuck";
  w.drive.drive(1, 0, 2);
  const Vec3 atTheWall = w.drive.position();
  EXPECT_GT(atTheWall.x, 3) << "it reached the wall";
  // Throttle has now been held for 5.5 s, but part of that went into reaching the wall, so the
  // time stuck is shorter.
  w.drive.drive(1, 0, 3.5f);
  EXPECT_FALSE(w.button->activeSelf()) << "under five seconds against the wall";
  w.drive.drive(1, 0, 2);
  EXPECT_LT(glm::length(w.drive.position() - atTheWall), 1.0f) << "still at the wall";
  EXPECT_TRUE(w.button->activeSelf());
  w.drive.drive(0, 0, 1);
  EXPECT_TRUE(w.button->activeSelf()) << "letting go does not free it";
  // The z expected afterwards is 0, because the vehicle drove straight across the road and made no
  // way along it.
  w.recovery->Recover();
  w.expectOnTheRoad(0, "stuck at the wall");
}

// The HUD's recover button, in both level scenes: hidden while the vehicle drives, shown once it
// lies on its roof (but not while paused), and pressed, the vehicle is back on its wheels.
TEST(VehicleRecovery, TheHudButtonShowsOnlyWhenItApplies) {
  for (const bool track : {true, false}) {
    fixture::LevelWorld level({60}, 1, {fixture::rigVehicle("Vehicle0")});
    track ? level.startTrack() : level.startOpenWorld();
    TestWorld& world = level.world;
    const char* what = track ? "track" : "open world";
    const std::string button = "HUD/ControlsDialog/RecoverButton";
    ASSERT_NE(world.find(button), nullptr) << what;
    world.runSeconds(1.5);
    EXPECT_FALSE(world.find(button)->activeInHierarchy()) << what;
    // A hidden button refuses the press and returns false.
    EXPECT_FALSE(world.press(button)) << what;

    const Vec3 start = level.vehicle().transform().position();
    // Moved 3 m sideways and 8 m along as well as rolled over, so a return to `start` cannot be
    // mistaken for righting it on the spot.
    level.vehicle().transform().setPositionAndRotation(start + Vec3{3, 1.5f, 8},
                                                       engine::fromEuler(0, 0, 180));
    world.runSeconds(1.5);
    EXPECT_TRUE(world.find(button)->activeInHierarchy()) << what;
    ASSERT_TRUE(world.press("HUD/ControlsDialog/PauseBtn")) << what;
    world.runFrames(2);
    EXPECT_FALSE(world.find(button)->activeInHierarchy()) << what << ": paused";
    // The vehicle is still on its roof, so without the pause this key would put it back.
    engine::Input::setKey(VehicleRecovery::kRecoverKey, true);
    world.runFrames(1);
    engine::Input::setKey(VehicleRecovery::kRecoverKey, false);
    EXPECT_LT(level.vehicle().transform().up().y, 0) << what << ": R does nothing while paused";
    ASSERT_TRUE(world.press("HUD/PauseDialog/ResumeBtn")) << what;
    world.runSeconds(1.5);
    // The vehicle has now lain on its roof for 1.5 s since resuming, so the button is offered
    // again and takes the press.
    ASSERT_TRUE(world.press(button)) << what;
    world.runFrames(1);
    const engine::Transform& t = level.vehicle().transform();
    EXPECT_GT(t.up().y, 0.999f) << what;
    EXPECT_LT(glm::length(t.position() - start), 0.5f) << what << ": no route, so its start";
    EXPECT_FALSE(world.find(button)->activeSelf()) << what;
  }
}

}  // namespace
