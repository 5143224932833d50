#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics.h"
#include "platform/physics/physics_world.h"
#include "tests/support/test_world.h"

using namespace engine;
using physics_detail::PhysicsWorld;

namespace {
// Uneven ground with cells of 1.5 m, turned and raised, so the grid's own space differs from
// the world's in every way a field can be placed.
SceneObject& bumpyField(SceneObject& root) {
  SceneObject& field = root.createChild("Field");
  field.transform().setPosition({-20, 1, -18});
  field.transform().setEulerAngles({0, 30, 0});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> height(-1.5f, 2.5f);
  std::vector<float> heights(31 * 27);
  for (float& h : heights) h = height(random);
  field.addComponent<HeightfieldCollider>().setHeights(heights, 31, 27, 1.5f);
  return field;
}

// Bullet's own closest hit, through its general ray test.
struct BulletHit {
  bool hit = false;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  const Collider* collider = nullptr;
};

BulletHit bulletRay(const Vec3& from, const Vec3& to) {
  PhysicsWorld& world = PhysicsWorld::get();
  const btVector3 a = physics_detail::toBt(from);
  const btVector3 b = physics_detail::toBt(to);
  btCollisionWorld::ClosestRayResultCallback callback(a, b);
  world.world().rayTest(a, b, callback);
  BulletHit out;
  out.hit = callback.hasHit();
  if (!out.hit) return out;
  out.point = physics_detail::fromBt(callback.m_hitPointWorld);
  out.normal = physics_detail::fromBt(callback.m_hitNormalWorld.normalized());
  out.collider = world.colliderOf(callback.m_collisionObject, -1);
  return out;
}
}  // namespace

// Rays onto heightfields skip Bullet's general ray test; they must still hit exactly where it
// does: short near-vertical wheel casts within a cell, long slanted rays across many cells,
// rays up from under the surface, and rays that meet a box standing on the field first.
TEST(HeightfieldRays, HitWhereBulletsOwnRayTestHitsBitForBit) {
  TestWorld world;
  SceneObject& root = world.startWithObject();
  bumpyField(root);
  SceneObject& box = root.createChild("Box");
  box.transform().setPosition({2, 2, 3});
  box.addComponent<BoxCollider>().setSize({4, 3, 4});
  world.runFrames(1);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-25, 25);
  std::uniform_real_distribution<float> unit(-1, 1);
  const struct {
    float tilt, minHeight, maxHeight, length, down;
  } families[] = {
      {0.05f, 0.5f, 4, 1.5f, -1}, {0.3f, 1, 6, 12, -1}, {2, -2, 8, 60, -1}, {0.1f, -3, -1, 5, 1}};
  int hits = 0;
  for (const auto& family : families)
    for (int i = 0; i < 500; ++i) {
      const Vec3 from{across(random), 0, across(random)};
      const Vec3 origin = from + Vec3{0,
                                      family.minHeight + (family.maxHeight - family.minHeight) *
                                                             (unit(random) * 0.5f + 0.5f),
                                      0};
      const Vec3 direction{family.tilt * unit(random), family.down, family.tilt * unit(random)};
      RaycastHit ours;
      const bool hit = Physics::raycast(origin, direction, family.length, &ours);
      const BulletHit expected =
          bulletRay(origin, origin + direction / glm::length(direction) * family.length);
      ASSERT_EQ(hit, expected.hit)
          << "ray from " << origin.x << ", " << origin.y << ", " << origin.z;
      if (!hit) continue;
      ++hits;
      EXPECT_EQ(ours.point, expected.point);
      EXPECT_EQ(ours.normal, expected.normal);
      EXPECT_EQ(ours.collider, expected.collider);
    }
  EXPECT_GT(hits, 500);  // most rays reach the ground: the comparison is not vacuous
}
