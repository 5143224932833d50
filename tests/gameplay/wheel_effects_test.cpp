/*
 * Runs three gameplay components in small worlds and checks what they do to the engine objects
 * around them. The wheel tests move a free wheel over mud, water and plain ground through
 * Surfaces, then read which particle systems play and how much they emit. Speed is set by hand, so
 * rates can be predicted without driving. The driver and exhaust tests need no patches and build
 * one object with its parts.
 */
#include <gtest/gtest.h>

#include "content/grounds.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/wheel_collider.h"
#include "gameplay/driver.h"
#include "gameplay/excuast.h"
#include "gameplay/wheel_hit_collider.h"
#include "tests/support/test_world.h"

namespace {
using engine::Vec3;

// A free wheel over three named patches side by side; moving its object moves the wheel.
struct Surfaces {
  // The component is fully wired before over(0) runs the first frames, so the wheel begins on mud
  // and both wheel tests start with the mud effect on.
  Surfaces() {
    engine::SceneObject& root = world.startWithObject("Root");
    content::mudSurface(root, {0, 0, 0}, 10, 10);
    content::waterSurface(root, {0, 0, 10}, 10, 10);
    content::flatGround(root, "Plane010", 10, {0, 0, 20});
    wheelObject = &root.createChild("Wheel");
    wheel = &wheelObject->addComponent<engine::WheelCollider>();
    effects = &root.createChild("Effects").addComponent<WheelHitCollider>();
    effects->WheelBL = wheel;
    for (int i = 0; i < 2; ++i) effects->Mud.emplace_back(&addSystem(root, "Mud"));
    for (int i = 0; i < 4; ++i) effects->Water.emplace_back(&addSystem(root, "Water"));
    over(0);
  }
  engine::ParticleSystem& addSystem(engine::SceneObject& root, const char* name) {
    auto& s = root.createChild(name).addComponent<engine::ParticleSystem>();
    // Without automatic start, a playing system shows that WheelHitCollider started it.
    s.playOnStart = false;
    return s;
  }
  void over(float z) {
    wheelObject->transform().setPosition({0, 0.5f, z});
    // Moving the object is not enough: the new contact and the reaction to it need frames before a
    // test can look.
    world.runFrames(6);
  }
  bool mudPlaying() const { return effects->Mud[0]->isPlaying() && effects->Mud[1]->isPlaying(); }
  bool waterPlaying() const {
    for (auto& w : effects->Water)
      if (!w->isPlaying()) return false;
    return true;
  }
  TestWorld world;
  engine::SceneObject* wheelObject;
  engine::WheelCollider* wheel;
  WheelHitCollider* effects;
};
}  // namespace

TEST(WheelHitCollider, SurfacesSwitchTheEffects) {
  Surfaces s;
  EXPECT_EQ(WheelHitCollider::instance.get(), s.effects);
  EXPECT_TRUE(s.mudPlaying());
  EXPECT_TRUE(s.effects->mudcheck);
  EXPECT_EQ(s.effects->Mud[0]->emissionRate, 0.0f);  // standing still
  // At speed 20 mud is expected to emit 20 * 3 = 60, while water further down emits the speed
  // itself, 20.
  s.effects->Speed = 20;
  s.world.runFrames(6);
  EXPECT_EQ(s.effects->Mud[1]->emissionRate, 60.0f);

  s.over(10);  // straight from mud into water
  EXPECT_TRUE(s.waterPlaying());
  EXPECT_FALSE(s.effects->Mud[0]->isPlaying());
  EXPECT_TRUE(s.effects->watercheck);
  EXPECT_FALSE(s.effects->mudcheck);
  EXPECT_EQ(s.effects->Water[3]->emissionRate, 20.0f);

  s.over(100);  // airborne: everything keeps its state and rate
  // With no ground under the wheel the new speed must not reach the rate; an update would give 35
  // instead of 20.
  s.effects->Speed = 35;
  s.world.runFrames(6);
  EXPECT_TRUE(s.waterPlaying());
  EXPECT_EQ(s.effects->Water[0]->emissionRate, 20.0f);

  s.over(20);
  EXPECT_FALSE(s.waterPlaying() || s.mudPlaying());
  EXPECT_FALSE(s.effects->watercheck || s.effects->mudcheck);
}

TEST(WheelHitCollider, PlaneCheckKeepsEffectsOnPlainGround) {
  Surfaces s;
  // Plain ground stops both effects in the test above; with this flag the mud started at z 0 keeps
  // playing.
  s.effects->Planecheck = true;
  s.over(20);
  EXPECT_TRUE(s.mudPlaying());
  EXPECT_TRUE(s.effects->mudcheck);
}

TEST(Driver, PinsBothHandsToTheirTargets) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Driver");
  auto& animator = root.addComponent<engine::Animator>();
  engine::SceneObject& leftHand = root.createChild("LeftHand");
  // The left hand has a bone and the right has none, so the right side is checked by its stored
  // goal and the left by where the bone ends up.
  animator.goalBones[static_cast<std::size_t>(engine::IkGoal::LeftHand)] = leftHand;
  auto& driver = root.addComponent<Driver>();
  engine::SceneObject& right = root.createChild("RightTarget");
  engine::SceneObject& left = root.createChild("LeftTarget");
  right.transform().setPosition({1, 2, 3});
  right.transform().setRotation(engine::fromEuler(0, 90, 0));
  left.transform().setPosition({-1, 2, 3});
  driver.rightHandIKPostion = right;
  driver.leftHandIKPostion = left;
  world.runFrames(1);
  world.runtime().prepareDrawing();
  using engine::IkGoal;
  EXPECT_EQ(driver._animator.get(), &animator);
  EXPECT_EQ(animator.goalPositionWeight(IkGoal::RightHand), 1.0f);
  EXPECT_EQ(animator.goalRotationWeight(IkGoal::LeftHand), 1.0f);
  EXPECT_EQ(animator.goalPosition(IkGoal::RightHand), Vec3(1, 2, 3));
  EXPECT_LT(
      engine::angleBetween(animator.goalRotation(IkGoal::RightHand), engine::fromEuler(0, 90, 0)),
      0.01f);
  EXPECT_LT(glm::distance(leftHand.transform().position(), Vec3(-1, 2, 3)), 1e-5f);
}

TEST(Exhaust, TakesTheParticleSystemOfItsObject) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Exhaust");
  auto& system = root.addComponent<engine::ParticleSystem>();
  // The test never assigns the component's exhaust field, so a match below means it found the
  // system on its own object.
  auto& exhaust = root.addComponent<excuast>();
  world.runSeconds(1);
  EXPECT_EQ(exhaust.exhaust.get(), &system);
  EXPECT_TRUE(system.isPlaying());
  EXPECT_GT(system.particles().size(), 5u);
}
