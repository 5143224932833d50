#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "tests/support/test_world.h"

using namespace engine;

TEST(Physics, BoxFallsOntoGround) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  SceneObject& ground = root.createChild("Ground");
  ground.addComponent<BoxCollider>().setSize({50, 1, 50});
  ground.transform().setPosition({0, -0.5f, 0});
  SceneObject& box = root.createChild("Box");
  box.transform().setPosition({0, 3, 0});
  box.addComponent<BoxCollider>();
  auto& body = box.addComponent<RigidBody>();
  body.setMass(10);
  world.runSeconds(3);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}
