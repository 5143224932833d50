/*
 * Compares the world poses a Transform hands out with ones worked out from local values up the
 * parent chain, which use no cached result and so serve as the reference. Each parameterised case
 * reads a small tree's poses, applies one change and reads them again, so a cached pose the change
 * failed to refresh shows as a mismatch. The last test follows one object through two reparentings
 * that keep its world pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>
#include <string>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "tests/support/test_world.h"

namespace {

using engine::Mat4;
using engine::SceneObject;
using engine::Vec3;

// The world matrix worked out afresh from the local values, the way nothing is cached.
Mat4 freshLocalToWorld(const SceneObject& object) {
  const engine::Transform& t = object.transform();
  // Matrices apply from right to left: scale, then turn, then move. With scale 2 and position 1, a
  // point at 1 lands on 1 * 2 + 1 = 3; moving before scaling would give 4.
  const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) *
                     glm::mat4_cast(t.localRotation()) * glm::scale(Mat4(1.0f), t.localScale());
  return object.parent() ? freshLocalToWorld(*object.parent()) * local : local;
}

engine::Quat freshRotation(const SceneObject& object) {
  const engine::Quat local = object.transform().localRotation();
  // Rotations are multiplied on their own, not read out of the matrix, because an uneven scale
  // above a turned child shears the matrix. Normalizing keeps rounding from building up along the
  // chain.
  return object.parent() ? glm::normalize(freshRotation(*object.parent()) * local) : local;
}

void expectPoseIsFresh(const SceneObject& object) {
  const Mat4 fresh = freshLocalToWorld(object);
  const Mat4 cached = object.transform().localToWorld();
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 3; ++row)
      EXPECT_NEAR(cached[column][row], fresh[column][row], 1e-4f)
          << object.name() << " column " << column << " row " << row;
  const Vec3 position = object.transform().position();
  EXPECT_NEAR(glm::distance(position, Vec3(fresh[3])), 0, 1e-4f) << object.name();
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so 1e-5 allows about half a degree.
  const float alignment = std::abs(glm::dot(object.transform().rotation(), freshRotation(object)));
  EXPECT_NEAR(alignment, 1, 1e-5f) << object.name();
}

struct Change {
  const char* what;
  std::function<void(SceneObject& top, SceneObject& middle, SceneObject& leaf, SceneObject& other)>
      apply;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Change's namespace;
// without it, a parameter would be printed as raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.what;
}

class WorldPoseTest : public ::testing::TestWithParam<Change> {};

// A chain top → middle → leaf beside another branch, every pose read (so cached) before one
// change; afterwards every object's pose must match one worked out from scratch.
TEST_P(WorldPoseTest, FollowsEveryChangeAboveOrAtAnObject) {
  TestWorld world;
  SceneObject& top = world.startWithObject("Top");
  SceneObject& middle = top.createChild("Middle");
  SceneObject& leaf = middle.createChild("Leaf");
  SceneObject& other = top.createChild("Other");
  top.transform().setLocalPosition({1, 2, 3});
  top.transform().setLocalEulerAngles({0, 30, 0});
  middle.transform().setLocalPosition({0, 1, 4});
  middle.transform().setLocalScale({2, 1, 0.5f});
  leaf.transform().setLocalPosition({1, 0, 1});
  leaf.transform().setLocalEulerAngles({10, 0, 20});
  other.transform().setLocalPosition({-3, 0, 0});
  for (SceneObject* o : {&top, &middle, &leaf, &other}) expectPoseIsFresh(*o);

  GetParam().apply(top, middle, leaf, other);
  // The leaf is read first, before reading its ancestors could bring their poses up to date for
  // it.
  for (SceneObject* o : {&leaf, &middle, &other, &top}) expectPoseIsFresh(*o);
}

const Change kChanges[] = {
    {"TopMoves",
     [](auto& top, auto&, auto&, auto&) {
       top.transform().setPosition({5, 0, 0});
     }},
    {"TopTurns",
     [](auto& top, auto&, auto&, auto&) {
       top.transform().rotate({0, 45, 0}, false);
     }},
    {"MiddleScales",
     [](auto&, auto& middle, auto&, auto&) {
       middle.transform().setLocalScale({1, 3, 1});
     }},
    {"MiddleTurnsInTheWorld",
     [](auto&, auto& middle, auto&, auto&) {
       middle.transform().rotate({0, 0, 30}, true);
     }},
    {"LeafMovesInTheWorld",
     [](auto&, auto&, auto& leaf, auto&) {
       leaf.transform().setPosition({0, 0, 0});
     }},
    {"LeafLooksAtSomething",
     [](auto&, auto&, auto& leaf, auto&) {
       leaf.transform().lookAt({10, 10, 10});
     }},
    {"LeafTurnsAroundAPoint",
     [](auto&, auto&, auto& leaf, auto&) {
       leaf.transform().rotateAround({0, 0, 0}, engine::kUp, 90);
     }},
    {"MiddleMovesUnderAnotherKeepingItsPose",
     [](auto&, auto& middle, auto&, auto& other) { middle.setParent(&other, true); }},
    {"MiddleMovesUnderAnotherKeepingItsLocalPose",
     [](auto&, auto& middle, auto&, auto& other) { middle.setParent(&other, false); }},
    {"MiddleBecomesARoot",
     [](auto&, auto& middle, auto&, auto&) { middle.setParent(nullptr, false); }},
    {"TopMovesAfterOnlyTheLeafWasRead",
     [](auto& top, auto&, auto& leaf, auto&) {
       top.transform().setLocalPosition({0, 9, 0});
       (void)leaf.transform().position();
       // The read in between refreshed the leaf, but nothing has read the other branch, so this
       // move must mark the leaf stale again even while part of the tree still is.
       top.transform().setLocalPosition({0, -9, 0});
     }},
};

// Each name becomes part of a test name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Changes, WorldPoseTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(WorldPose, KeepsItsPoseWhenReparentedAndWhenTheOldParentMovesOn) {
  TestWorld world;
  SceneObject& first = world.startWithObject("First");
  SceneObject& second = first.createChild("Second");
  SceneObject& moved = first.createChild("Moved");
  first.transform().setPosition({10, 0, 0});
  moved.transform().setLocalPosition({1, 0, 0});
  const Vec3 before = moved.transform().position();
  moved.setParent(&second, true);
  first.transform().setPosition({10, 0, 5});
  // With first at x = 10 and moved at local x = 1, before is (11, 0, 0). Through second, moved
  // still follows first and ends at (11, 0, 5).
  EXPECT_NEAR(glm::distance(moved.transform().position(), before + Vec3(0, 0, 5)), 0, 1e-5f);
  moved.setParent(nullptr, true);
  first.transform().setPosition({0, 0, 0});
  EXPECT_NEAR(glm::distance(moved.transform().position(), before + Vec3(0, 0, 5)), 0, 1e-5f)
      << "a root no longer follows its old parent";
}

}  // namespace
