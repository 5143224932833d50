/*
 * Checks the rotation, angle and movement helpers and the way transforms combine from parent to
 * child. Rotations are compared by where they send the axes and not by their four numbers, because
 * a quaternion and its negative are the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

// Compares part by part, so a failure names the axis that is off.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, EulerRotatesAboutZThenXThenY) {
  // Roll 90 turns right into up; then pitch 90 about x turns up into -z... so the combined
  // rotation maps x to y's image under the later rotations.
  const engine::Quat q = engine::fromEuler(90, 0, 90);
  // In a product the right-hand rotation is applied first: here the roll about z, then the pitch
  // about x.
  const engine::Quat manual =
      engine::angleAxis(90, engine::kRight) * engine::angleAxis(90, engine::kForward);
  expectNear(q * engine::kRight, manual * engine::kRight);
  expectNear(engine::fromEuler(0, 90, 0) * engine::kForward, engine::kRight);
  expectNear(engine::fromEuler(90, 0, 0) * engine::kForward, {0, -1, 0});
}

TEST(MathTest, EulerRoundTripsInto0To360) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {80, 190, 300}};
  for (const Vec3& e : cases) {
    // Different angles can describe the same rotation, so the angles themselves aren't compared.
    // Two axes landing in the right place settle the whole rotation.
    const Vec3 back = engine::toEuler(engine::fromEuler(e));
    expectNear(engine::fromEuler(back) * engine::kForward, engine::fromEuler(e) * engine::kForward);
    expectNear(engine::fromEuler(back) * engine::kUp, engine::fromEuler(e) * engine::kUp);
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(MathTest, LookRotationPointsForwardWithUpNearHint) {
  const engine::Quat q = engine::lookRotation({1, 0, 1}, engine::kUp);
  expectNear(q * engine::kForward, glm::normalize(Vec3(1, 0, 1)));
  expectNear(q * engine::kUp, engine::kUp);
  expectNear(q * engine::kRight, glm::normalize(Vec3(1, 0, -1)));
  // Straight up with an up hint along it still gives a valid rotation.
  expectNear(engine::lookRotation(engine::kUp, engine::kUp) * engine::kForward, engine::kUp);
}

TEST(MathTest, AngleHelpersTakeTheShorterArc) {
  // The short way from 350 to 10 is 20 degrees up, so halfway is 360; the result isn't wrapped to
  // 0.
  EXPECT_NEAR(engine::lerpAngle(350, 10, 0.5f), 360.0f, 1e-4);
  // 350 - 10 is 340, which is shorter as -20. Exactly half a turn stays positive.
  EXPECT_NEAR(engine::deltaAngle(10, 350), -20.0f, 1e-4);
  EXPECT_NEAR(engine::deltaAngle(0, 180), 180.0f, 1e-4);
  EXPECT_FLOAT_EQ(engine::moveTowards(0, 10, 3), 3);
  // A full step would reach 12, so it stops at the target.
  EXPECT_FLOAT_EQ(engine::moveTowards(9, 10, 3), 10);
  expectNear(engine::moveTowards(Vec3(0), Vec3(0, 0, 10), 4), {0, 0, 4});
  const engine::Quat half = engine::slerp(engine::kIdentity, engine::fromEuler(0, 90, 0), 0.5f);
  expectNear(half * engine::kForward, glm::normalize(Vec3(1, 0, 1)));
}

TEST(MathTest, TransformsComposeThroughTheHierarchy) {
  TestWorld world;
  engine::SceneObject& parent = world.startWithObject();
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  engine::SceneObject& child = parent.createChild("Child");
  child.transform().setLocalPosition({0, 0, 1});
  // The scale makes {0, 0, 1} into {0, 0, 2}, the quarter turn about y makes that {2, 0, 0}, and
  // the parent's position adds 10.
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(child.transform().forward(), engine::kRight);
  child.transform().setPosition({10, 5, 0});
  // Setting the world position works backwards: 5 above the parent, divided by its scale of 2, is
  // 2.5.
  expectNear(child.transform().localPosition(), {0, 2.5f, 0});
  // Leaving the parent keeps the world position, so the local one must be worked out anew.
  child.setParent(nullptr);
  expectNear(child.transform().position(), {10, 5, 0});
}

}  // namespace
