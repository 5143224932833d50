/*
 * Checks the visible suspension rig: how it follows the physics wheels and how its adjustable
 * dimensions move parts and wheel colliders. Motion flows in two stages, physics steps that
 * advance steering and spin, and a posing pass that places the parts, so tests call onPhysicsStep,
 * poseParts or prepareDrawing to reach the stage they need. Dimensions take effect when they are
 * applied, by a direct call, from the developer panel or through fieldsEdited, and positions are
 * measured from stored defaults.
 */
#include <gtest/gtest.h>

#include "engine/gui.h"
#include "gameplay/vehicle/rig_constants.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "tests/gameplay/vehicle/drive_fixture.h"

namespace {
using engine::Vec3;

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) {
  EXPECT_LT(glm::distance(a, b), tolerance)
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

SuspensionOffroadCar& rigOf(DriveFixture& f) {
  return *f.car->component<SuspensionOffroadCar>();
}
}  // namespace

TEST(SuspensionOffroadCar, VisibleSteeringFollowsAtSteeringSpeed) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  rig.SteeringSpeed = 70;
  // With the controller running, its own steering would overwrite the angle set by hand below.
  f.controller->setEnabled(false);
  rig.Wheels[0].wheelCollider->steerAngle = 30;
  int steps = 0;
  float previous = rig.smoothedSteeringAngle();
  // At 70 degrees a second a 0.02 s step adds at most 1.4, so 21 steps reach 29.4 and the 22nd
  // closes the last 0.6 without overshooting. The cap of 100 ends the loop if the angle never
  // arrives.
  while (rig.smoothedSteeringAngle() < 30 && steps < 100) {
    rig.onPhysicsStep();
    EXPECT_LE(rig.smoothedSteeringAngle() - previous, 1.4f + 1e-4f);
    previous = rig.smoothedSteeringAngle();
    ++steps;
  }
  EXPECT_EQ(steps, 22);
  EXPECT_FLOAT_EQ(rig.smoothedSteeringAngle(), 30.0f);
  rig.poseParts();
  // Wheel 1 turns as well, though the angle was set on wheel 0: one smoothed angle serves both.
  const Vec3 knuckle = rig.Wheels[1].Knuckle->transform().localEulerAngles();
  EXPECT_NEAR(knuckle.y, 30.0f, 1e-3f);
}

TEST(SuspensionOffroadCar, SixtyRpmTurnsOnceASecondAtAnyStep) {
  // Degrees per step are rpm * 6 * step: 60 rpm gives 7.2 in 0.02 s, and dividing by the step
  // brings back 360 a second.
  for (float step : {0.02f, 0.01f})
    EXPECT_NEAR(SuspensionOffroadCar::spinPerStep(60, step) / step, 360.0f, 1e-3f) << step;
  EXPECT_NEAR(SuspensionOffroadCar::spinPerStep(-60, 0.02f), -7.2f, 1e-4f);
}

namespace {
// The rig's turning parts in the body's frame: the body's own motion drops out.
engine::Quat inBody(const DriveFixture& f, const engine::Quat& world) {
  return glm::inverse(f.car->transform().rotation()) * world;
}

struct Spins {
  engine::Quat physicsRearLeft, physicsFrontLeft, visibleRearLeft, frontShaft;
};

// worldPose also returns a position, which is dropped here. The shaft's rotation is already local,
// so it needs no conversion to the body's frame.
Spins spinsOf(DriveFixture& f) {
  SuspensionOffroadCar& rig = rigOf(f);
  Vec3 at;
  engine::Quat rearLeft, frontLeft;
  rig.Wheels[kRearLeft].wheelCollider->worldPose(at, rearLeft);
  rig.Wheels[kFrontLeft].wheelCollider->worldPose(at, frontLeft);
  return {inBody(f, rearLeft), inBody(f, frontLeft),
          inBody(f, rig.Wheels[kRearLeft].Wheel->transform().rotation()),
          rig.otherElements.FrontCardan4->transform().localRotation()};
}
}  // namespace

// Steps that are not drawn still count: the next drawn frame turns the parts by all of them.
TEST(SuspensionOffroadCar, JointsAndShaftsTurnAtTheirWheelsRate) {
  engine::RuntimeConfig oneStepPerFrame;
  // One 0.02 s physics step per frame, so the three undrawn frames below are three steps.
  oneStepPerFrame.frameDuration = 0.02f;
  DriveFixture f(flat, {0, 1, 0}, 0, content::testVehicle(), oneStepPerFrame);
  f.drive(1, 0, 2);
  f.world.runtime().prepareDrawing();
  const Spins before = spinsOf(f);
  f.world.runFrames(3);
  f.world.runtime().prepareDrawing();
  const Spins after = spinsOf(f);
  // Turns are compared rather than rotations, since the visible wheel may rest at a different
  // angle from the physics wheel.
  const engine::Quat physicsTurn = after.physicsRearLeft * glm::inverse(before.physicsRearLeft);
  const engine::Quat visibleTurn = after.visibleRearLeft * glm::inverse(before.visibleRearLeft);
  // Rules out a pass where neither wheel moved.
  EXPECT_GT(engine::angleBetween(before.physicsRearLeft, after.physicsRearLeft), 20.0f);
  EXPECT_LT(engine::angleBetween(physicsTurn, visibleTurn), 1.0f);
  // The shaft is in a different frame from the wheel, so just the size of the turn is compared.
  EXPECT_NEAR(engine::angleBetween(before.frontShaft, after.frontShaft),
              engine::angleBetween(before.physicsFrontLeft, after.physicsFrontLeft), 0.5f);
}

// The coil, measured where it is drawn, covers its absorber but for the uncovered end, and so
// shortens as the wheel rises.
TEST(SuspensionOffroadCar, SpringSpansItsAbsorberAndShortensAsTheWheelRises) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  OffroadWheel& w = rig.Wheels[2];
  // Detached from its parent, the lower end can be placed freely in world space.
  w.AbsorberDown->setParent(nullptr);
  float previous = 1e9f;
  for (float apart : {0.6f, 0.45f, 0.3f}) {
    w.AbsorberDown->transform().setPosition(w.AbsorberUp->transform().position() -
                                            Vec3(0, apart, 0));
    rig.poseParts();
    const engine::Transform& coil = w.Spring->transform();
    // Both ends of the coil model go through its transform, so the length includes the scale that
    // poseParts gave it.
    const float drawn = glm::distance(coil.transformPoint({0, 0, 0}),
                                      coil.transformPoint({0, 0, rig::kSpringModelLength}));
    EXPECT_NEAR(drawn, apart - rig::kAbsorberUncoveredLength, 1e-4f) << apart;
    EXPECT_LT(drawn, previous) << apart;
    previous = drawn;
  }
}

TEST(SuspensionOffroadCar, SuspensionWidthMovesPartsAndPhysicsWheels) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  rig.SuspensionWidth = 0.1f;
  rig.FrontAxleOffset = 0.05f;
  rig.AbsorbersOffset = 0.03f;
  rig.RearAxlesOffset = 0.1f;
  rig.RearRearAxlesOffset = 0.03f;  // no third axle: no effect
  // Left wheels move towards -x and right ones towards +x. The absorbers shift by the width less
  // their own offset, 0.1 - 0.03 = 0.07, and the rear axle offset moves wheels backwards, hence
  // -0.1 in z.
  rig.DoSuspensionWidthChange();
  const OffroadWheel& w0 = rig.Wheels[0];
  const OffroadWheel& w1 = rig.Wheels[1];
  const OffroadWheel& w2 = rig.Wheels[2];
  expectNear(w0.wheelCollider->transform().localPosition(),
             w0.WheelColliderDefPos + Vec3(-0.1f, 0, 0.05f));
  expectNear(w1.wheelCollider->transform().localPosition(),
             w1.WheelColliderDefPos + Vec3(0.1f, 0, 0.05f));
  expectNear(w0.AbsorberUp->transform().localPosition(),
             w0.AbsorberUpDefPos + Vec3(-0.07f, 0, 0.05f));
  expectNear(w1.AbsorberUp->transform().localPosition(),
             w1.AbsorberUpDefPos + Vec3(0.07f, 0, 0.05f));
  expectNear(w2.wheelCollider->transform().localPosition(),
             w2.WheelColliderDefPos + Vec3(-0.1f, 0, -0.1f));
  const OtherOffroadElements& e = rig.otherElements;
  expectNear(e.FrontRightAxle->transform().localPosition(), {0.1f, 0, 0});
  expectNear(e.CenterLeft->transform().localPosition(), {-0.1f, 0, 0});
  expectNear(e.Steering->transform().localPosition(), e.SteeringDefPos + Vec3(0, 0, 0.05f));
  // The physics follows: the wider track is where the wheels now touch the ground.
  f.world.runFrames(60);
  engine::WheelHit hit;
  ASSERT_TRUE(w0.wheelCollider->groundHit(hit));
  // The -0.85 already includes the 0.1 of widening.
  EXPECT_NEAR(f.car->transform().inverseTransformPoint(hit.point).x, -0.85f, 0.02f);
}

TEST(SuspensionOffroadCar, SixWheelsScaleAndThirdAxleOffsets) {
  DriveFixture f(flat, {0, 1, 0}, 0, content::sixWheelTestVehicle());
  SuspensionOffroadCar& rig = rigOf(f);
  ASSERT_EQ(rig.Wheels.size(), 6u);
  rig.WheelsRadius = 1.2f;
  rig.WheelsWidth = 1.1f;
  rig.TyreWidthChange();
  for (const OffroadWheel& w : rig.Wheels) {
    // Radius scales x and y, width scales z, and the collider's radius follows the same radius
    // scale.
    expectNear(w.Wheel->transform().localScale(), {1.2f, 1.2f, 1.1f});
    EXPECT_NEAR(w.wheelCollider->radius(), 1.2f * kWheelRadiusPerScale, 1e-6f);
  }
  rig.SuspensionWidth = 0.2f;
  rig.RearAxlesOffset = 0.1f;
  rig.RearRearAxlesOffset = 0.03f;
  rig.DoSuspensionWidthChange();
  const OffroadWheel& w5 = rig.Wheels[5];
  // The third axle adds both rear offsets, 0.1 + 0.03 = 0.13.
  expectNear(w5.wheelCollider->transform().localPosition(),
             w5.WheelColliderDefPos + Vec3(0.2f, 0, -0.13f));
  expectNear(rig.otherElements.RearRearRightAxle->transform().localPosition(), {0.2f, 0, 0});
  rig.CenterHeight = 0.08f;
  rig.centersuspensionchange();
  expectNear(rig.otherElements.CenterMiddle->transform().localPosition(),
             rig.otherElements.CenterDefPos + Vec3(0, 0.08f, 0));
}

TEST(SuspensionOffroadCar, ConnectedSpinKeepsItsValue) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  // When connected, the rig takes the spin as given instead of working it out from the wheel, so a
  // zero keeps the joint still while the vehicle drives.
  rig.EVPConnected = true;
  rig.Wheels[0].AngularVelocity = 0;
  const engine::Quat before = rig.Wheels[0].SteeringJoint2->transform().localRotation();
  f.drive(1, 0, 1);
  f.world.runtime().prepareDrawing();
  EXPECT_EQ(rig.Wheels[0].AngularVelocity, 0.0f);
  EXPECT_LT(engine::angleBetween(before, rig.Wheels[0].SteeringJoint2->transform().localRotation()),
            0.01f);
  rig.EVPConnected = false;
  f.drive(1, 0, 0.1f);
  EXPECT_GT(rig.Wheels[0].AngularVelocity, 1.0f);
}

TEST(SuspensionOffroadCar, DeveloperPanelReappliesLaterGroupsOnceSomethingChanged) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  rig.ShowGUI = true;
  rig.WheelsRadius = 1.3f;  // written but not applied
  // The rectangle has to match the panel's slider for the value to land on it. Changing the width
  // also reapplies the groups after it, which is how the pending 1.3 reaches the wheels.
  engine::Gui::injectSlider({130, 15, 100, 20}, 0.2f);
  f.world.runFrames(1);
  EXPECT_FLOAT_EQ(rig.SuspensionWidth, 0.2f);
  expectNear(rig.Wheels[0].wheelCollider->transform().localPosition(),
             rig.Wheels[0].WheelColliderDefPos + Vec3(-0.2f, 0, rig.FrontAxleOffset));
  expectNear(rig.Wheels[3].Wheel->transform().localScale(), {1.3f, 1.3f, rig.WheelsWidth});
  const auto& calls = engine::Gui::recorded();
  // One box, eleven label and slider pairs, one toggle: 24 calls. Labels sit at odd indices and
  // their sliders at the even ones after, so 22 is the last slider.
  ASSERT_EQ(calls.size(), 1u + 11 * 2 + 1);
  EXPECT_EQ(calls[0].kind, engine::Gui::Call::Kind::Box);
  EXPECT_EQ(calls[0].rect, (engine::Gui::Rect{0, 0, 250, 270}));
  EXPECT_EQ(calls[1].text, "Suspension width");
  EXPECT_EQ(calls[1].textColor, engine::Color::white());
  EXPECT_EQ(calls[22].min, 70.0f);
  EXPECT_EQ(calls.back().text, "Show car body");
  engine::Gui::injectToggle({10, 230, 100, 20}, false);
  f.world.runFrames(1);
  EXPECT_FALSE(rig.CarBody->activeSelf());
}

TEST(SuspensionOffroadCar, ChangeDetectionAppliesOnlyWhatDiffers) {
  DriveFixture f(flat);
  SuspensionOffroadCar& rig = rigOf(f);
  engine::Transform& center = rig.otherElements.CenterMiddle->transform();
  rig.CenterHeight = 0.05f;
  rig.fieldsEdited();
  expectNear(center.localPosition(), rig.otherElements.CenterDefPos + Vec3(0, 0.05f, 0));
  EXPECT_EQ(rig.lastApplied.centerHeight, 0.05f);
  // A centre moved by hand shows whether the next call writes to it: if so, it would jump back to
  // the default plus 0.05.
  center.setLocalPosition({0, 2, 0});
  rig.fieldsEdited();  // nothing differs from its copy: the centre stays where it was put
  expectNear(center.localPosition(), {0, 2, 0});
}
