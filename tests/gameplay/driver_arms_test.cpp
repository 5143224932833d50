/*
 * Checks that DriverArms lays an upper arm and a forearm from the shoulder to the hand's target.
 * Figure builds the driver, its target and the right arm's segments; a test then moves the target,
 * runs one frame and prepareDrawing(), and reads the segments' poses. The elbow is taken as the
 * point where the upper segment ends, and the forearm must start there.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "gameplay/driver.h"
#include "gameplay/driver_arms.h"
#include "tests/support/test_world.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Where a segment drawn along its +z, one unit long at scale 1, ends.
Vec3 endOf(SceneObject& segment) {
  const engine::Transform& t = segment.transform();
  // The scale is local, so this length is right only while the segment's parents are unscaled.
  return t.position() + t.forward() * t.localScale().z;
}

struct Figure {
  TestWorld world;
  SceneObject* seat = nullptr;
  SceneObject* target = nullptr;
  DriverArms* arms = nullptr;

  Figure() {
    seat = &world.startWithObject("Driver");
    seat->addComponent<engine::Animator>();
    auto& driver = seat->addComponent<Driver>();
    target = &seat->createChild("Wheel");
    driver.rightHandIKPostion = *target;
    driver.leftHandIKPostion = seat->createChild("Other");
    arms = &seat->addComponent<DriverArms>();
    SceneObject& shoulder = seat->createChild("RightShoulder");
    shoulder.transform().setLocalPosition({0.2f, 0.5f, 0});
    arms->right = {shoulder, seat->createChild("RightUpperArm"), seat->createChild("RightForearm")};
  }
};

TEST(DriverArms, ReachFromTheShoulderToThePinnedHandWithTheElbowOutAndDown) {
  struct Case {
    Vec3 hand;
    bool reachable;
  };
  // The hands lie about 0.415, 0.3 and 1 from the shoulder; the last is farther than both arm
  // lengths together.
  for (const Case& c : {Case{{0.15f, 0.4f, 0.4f}, true}, Case{{0.3f, 0.3f, 0.2f}, true},
                        Case{{0.2f, 0.5f, 1.0f}, false}}) {
    Figure f;
    f.target->transform().setLocalPosition(c.hand);
    f.world.runFrames(1);
    f.world.runtime().prepareDrawing();
    const DriverArms::Arm& arm = f.arms->right;
    // The same numbers as the shoulder's local position: local and world agree here because the
    // seat stands at the origin, unturned.
    const Vec3 shoulder{0.2f, 0.5f, 0};
    const Vec3 elbow = endOf(*arm.upper);
    EXPECT_LT(glm::distance(arm.upper->transform().position(), shoulder), 1e-4f);
    EXPECT_LT(glm::distance(arm.lower->transform().position(), elbow), 1e-4f);
    EXPECT_LT(glm::distance(endOf(*arm.lower), c.hand), 1e-4f) << "the forearm ends at the hand";
    if (c.reachable) {
      EXPECT_NEAR(glm::distance(shoulder, elbow), f.arms->upperLength, 1e-4f);
      EXPECT_NEAR(glm::distance(elbow, c.hand), f.arms->lowerLength, 1e-4f);
      const Vec3 middle = (shoulder + c.hand) * 0.5f;
      EXPECT_GT(elbow.x, middle.x - 1e-4f) << "a right elbow bends to the right";
      EXPECT_LT(elbow.y, middle.y) << "and down";
    } else {
      // Both segments lengthen by one factor, so the elbow keeps its share of the distance to the
      // hand.
      EXPECT_NEAR(glm::distance(shoulder, elbow) / glm::distance(shoulder, c.hand),
                  f.arms->upperLength / (f.arms->upperLength + f.arms->lowerLength), 1e-4f)
          << "out of reach, the arm stretches straight";
    }
  }
}

}  // namespace
