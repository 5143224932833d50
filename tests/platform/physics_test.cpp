/*
 * Runs the physics layer through whole simulated worlds: each test builds a scene, steps it for
 * some frames or seconds and then reads transforms, bodies or query results. Covered are resting
 * and kinematic bodies, landing on heightfields, centre of mass, trigger callbacks, rays and
 * sweeps, and a wheel collider without a car. Changes to the scene are followed by stepping before
 * their effect is checked, because the simulation picks them up as it runs. Expected heights
 * follow from the shapes' sizes, with tolerances for contact settling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/grounds.h"
#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {
// Records the trigger callbacks its object hears.
class TriggerLog : public Component {
 public:
  void onTriggerContact(Collider& other) override { events.push_back("enter " + other.name()); }
  void onTriggerLeave(Collider& other) override { events.push_back("leave " + other.name()); }
  std::vector<std::string> events;
};
}  // namespace

TEST(Physics, BodiesFallRestAndFollowTheirTransforms) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  content::flatGround(root, "Ground", 50);
  SceneObject& box = root.createChild("Box");
  box.transform().setPosition({0, 3, 0});
  box.addComponent<BoxCollider>();
  auto& body = box.addComponent<RigidBody>();
  body.setMass(10);
  world.runSeconds(3);
  // At rest the centre lies half the box's height above the ground.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
  box.transform().setPosition({5, 0.5f, 0});  // moved by the game: the body goes along
  world.runSeconds(0.5);
  EXPECT_NEAR(box.transform().position().x, 5.0f, 0.01f);
  body.setKinematic(true);
  box.transform().setPosition({5, 4, 0});
  world.runSeconds(1);
  EXPECT_EQ(box.transform().position().y, 4.0f);  // kinematic: stays where it is put
  EXPECT_EQ(body.velocity(), Vec3(0));
  body.setKinematic(false);
  // Dynamic again, the box must drop from 4 and land as it did at first.
  world.runSeconds(2);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
}

// Bodies high above a heightfield skip the contact search; coming down, they must still land.
TEST(Physics, BodiesDroppedOnHillsComeToRestOnTheSurface) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  // 41 points a unit apart, starting at -20, cover -20 to 20 on both axes.
  SceneObject& hills = content::heightfieldGround(root, {-20, 0, -20}, 41, 41, 1.0f, 2.0f);
  const struct {
    Vec3 at;
    Vec3 euler;
    bool sphere;
  } drops[] = {{{3, 8, -4}, {0, 0, 0}, false},
               {{-6, 5, 7}, {0, 40, 30}, false},
               {{9, 12, 2}, {0, 0, 0}, true}};
  std::vector<SceneObject*> bodies;
  for (const auto& d : drops) {
    SceneObject& o = root.createChild("Drop");
    o.transform().setPosition(d.at);
    o.transform().setRotation(fromEuler(d.euler));
    if (d.sphere)
      o.addComponent<SphereCollider>().setRadius(0.5f);
    else
      o.addComponent<BoxCollider>().setSize({2, 1, 3});
    o.addComponent<RigidBody>().setMass(100);
    o.component<RigidBody>()->setContinuousCollision(true);
    bodies.push_back(&o);
  }
  world.runSeconds(4);
  const HeightfieldCollider& field = *hills.component<HeightfieldCollider>();
  for (SceneObject* o : bodies) {
    const Vec3 p = o->transform().position();
    // heightAt counts from the field's corner at (-20, -20), not from the world origin: a body at
    // x = 3 is looked up at 23.
    const float ground = field.heightAt(p.x + 20, p.z + 20);
    EXPECT_GT(p.y, ground) << p.x << "," << p.z;
    // The lower bound catches a body that fell through, this one a body still in the air. On level
    // ground the box's centre is 0.5 up when it lies flat and 1.5 when it stands on end, so either
    // pose passes.
    EXPECT_LT(p.y, ground + 1.6f) << p.x << "," << p.z;
  }
}

TEST(Physics, CentreOfMassIsComputedUntilSet) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  auto& body = root.addComponent<RigidBody>();
  root.createChild("Front").addComponent<BoxCollider>();
  // The only collider is on this child, so the computed centre of mass must move out to z = 2 with
  // it.
  root.findChild("Front")->transform().setLocalPosition({0, 0, 2});
  world.runFrames(2);
  EXPECT_NEAR(body.centerOfMass().z, 2.0f, 1e-5f);
  body.setCenterOfMass({0, -1, 0});
  world.runFrames(2);
  // Later frames must not overwrite a centre that was set by hand.
  EXPECT_EQ(body.centerOfMass(), Vec3(0, -1, 0));
  // The object's own height is read here because gravity may have moved it during the frames.
  EXPECT_NEAR(body.worldCenterOfMass().y, -1.0f + root.transform().position().y, 1e-4f);
}

TEST(Physics, TriggersReportContactAndLeaveWithTheOtherCollider) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  SceneObject& finish = root.createChild("Finish");
  finish.transform().setPosition({0, 0, 10});
  auto& gate = finish.addComponent<BoxCollider>();
  gate.setSize({4, 4, 1});
  gate.setTrigger(true);
  auto& gateLog = finish.addComponent<TriggerLog>();
  SceneObject& car = root.createChild("Car");
  auto& body = car.addComponent<RigidBody>();
  body.setUseGravity(false);
  auto& carLog = car.addComponent<TriggerLog>();
  // The hull's collider sits on a child, while the body and the log are on the car: the callbacks
  // must reach the body's object, yet the gate hears the name of the child that touched it.
  car.createChild("Hull").addComponent<BoxCollider>();
  // At 10 units a second the hull starts well short of the gate, which spans z 9.5 to 10.5, and
  // after 2.5 seconds is near z = 25, so both contact and leave have happened.
  body.setVelocity({0, 0, 10});
  world.runSeconds(2.5);
  EXPECT_EQ(gateLog.events, (std::vector<std::string>{"enter Hull", "leave Hull"}));
  EXPECT_EQ(carLog.events, (std::vector<std::string>{"enter Finish", "leave Finish"}));
  EXPECT_GT(car.transform().position().z, 20.0f);  // a trigger does not stop anything
}

TEST(Physics, RaysAndSweepsFindCollidersAndTheirObjects) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  SceneObject& hills = content::heightfieldGround(root, {-20, 0, -20}, 41, 41, 1.0f, 2.0f);
  SceneObject& ball = root.createChild("Ball");
  ball.transform().setPosition({0, 10, 0});
  ball.addComponent<SphereCollider>().setRadius(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.object(), &ball);
  EXPECT_NEAR(hit.point.y, 11.0f, 1e-3f);
  // The same spot as the ray below, in the field's coordinates: 5.3 + 20 = 25.3 and -5.3 + 20 =
  // 14.7.
  const float ground = hills.component<HeightfieldCollider>()->heightAt(25.3f, 14.7f);
  ASSERT_TRUE(Physics::raycast({5.3f, 20, -5.3f}, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.object(), &hills);
  EXPECT_NEAR(hit.point.y, ground, 1e-3f);
  ASSERT_TRUE(Physics::sphereCast({0, 20, 0}, 0.5f, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.object(), &ball);
  // The spheres touch when their centres are 1 + 0.5 apart, at y = 11.5, so the sweep covers 20 -
  // 11.5 = 8.5.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-2f);
  EXPECT_FALSE(Physics::raycast({0, 20, 0}, {0, 1, 0}, 100));
  destroy(ball);
  // A frame runs before the next query, so that the removal has taken effect and the ray reaches
  // the hills below.
  world.runFrames(1);
  ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, 100, &hit));
  EXPECT_EQ(hit.object(), &hills);
}

TEST(WheelCollider, FreeWheelTouchesTheGroundUnderItsObjectAndSpinsFromTorque) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  content::flatGround(root, "Ground", 20);
  SceneObject& mount = root.createChild("Wheel");
  mount.transform().setPosition({0, 0.6f, 0});
  auto& wheel = mount.addComponent<WheelCollider>();
  world.runFrames(3);
  WheelHit hit;
  ASSERT_TRUE(wheel.groundHit(hit));
  EXPECT_EQ(hit.object()->name(), "Ground");
  Vec3 centre;
  Quat rotation;
  wheel.worldPose(centre, rotation);
  // The ground is at 0, so the height of the centre is the wheel's radius, although the mount is
  // at 0.6.
  EXPECT_NEAR(centre.y, 0.4f, 1e-3f);
  wheel.setRadius(0.5f);  // a bigger tyre sits higher at once
  world.runFrames(3);
  wheel.worldPose(centre, rotation);
  EXPECT_NEAR(centre.y, 0.5f, 1e-3f);
  mount.transform().setPosition({30, 0.6f, 0});  // off the ground's edge
  wheel.motorTorque = 10;
  world.runFrames(6);
  EXPECT_FALSE(wheel.isGrounded());
  EXPECT_GT(wheel.rpm(), 0.0f);
  wheel.motorTorque = 0;
  wheel.brakeTorque = 1000;
  world.runFrames(3);
  // Exactly zero: a brake far stronger than the spin must stop the wheel and not drive it
  // backwards.
  EXPECT_EQ(wheel.rpm(), 0.0f);
}
