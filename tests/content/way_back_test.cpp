#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/levels/course_plan.h"
#include "content/levels/level_catalog.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

// Driven by hand, with nothing but the steering and pedal axes: leave the road onto the land
// beside it, then find the way back. The land must never be a trap.
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kDt = 1.0f / 60;
constexpr float kReturnLimit = 20.0f;

Vec2 flat(const Vec3& v) {
  return {v.x, v.z};
}

// The nearest point of the road's centreline to a place, and how far along the road it is.
struct RoadSpot {
  std::size_t index = 0;
  float distance = 1e9f;
};

RoadSpot nearestSpot(const content::CoursePlan& plan, const Vec3& at) {
  RoadSpot best;
  for (std::size_t i = 0; i < plan.centreline.size(); ++i) {
    const float d = glm::length(flat(plan.centreline[i].centre - at));
    if (d < best.distance && std::abs(plan.centreline[i].centre.y - at.y) < 3) best = {i, d};
  }
  return best;
}

bool onRoad(const content::CoursePlan& plan, const Vec3& at) {
  const RoadSpot spot = nearestSpot(plan, at);
  return spot.distance < plan.widths[spot.index] * 0.5f - 1.0f;
}

// The first thing along a ray that is not a vehicle: a driver looks past the car it sits in,
// whose chassis would otherwise block every way it looks.
bool firstStillHit(Vec3 from, const Vec3& direction, float length, engine::RaycastHit& hit) {
  while (engine::Physics::raycast(from, direction, length, &hit)) {
    if (!hit.collider || !hit.collider->attachedRigidBody()) return true;
    const float past = hit.distance + 0.05f;
    from += direction * past;
    length -= past;
  }
  return false;
}

// Nothing but the land in a car-wide lane between two points on the ground.
bool clearWay(const Vec3& from, const Vec3& to) {
  const Vec3 path = to - from;
  const Vec3 across = glm::normalize(Vec3{-path.z, 0, path.x});
  for (float offset : {-1.2f, 0.0f, 1.2f}) {
    const Vec3 start = from + across * offset + Vec3{0, 0.4f, 0};
    engine::RaycastHit hit;
    if (firstStillHit(start, glm::normalize(path), glm::length(path), hit) &&
        (!hit.object() || hit.object()->name() != "Grass"))
      return false;
  }
  return true;
}

// What a player does with the arrows to head for a point: steer towards it, ease off the
// throttle in a sharp turn.
void steerTowards(const engine::Transform& car, const Vec3& target) {
  const Vec3 local = car.inverseTransformPoint(target);
  const float bearing = std::atan2(local.x, local.z) * engine::kRadToDeg;
  engine::Input::setAxis("Horizontal", std::clamp(bearing / 25.0f, -1.0f, 1.0f));
  engine::Input::setAxis("Vertical", std::abs(bearing) < 60 ? 0.8f : 0.4f);
}

class WayBack {
 public:
  WayBack(TestWorld& world, int level) : world_(world), plan_(content::coursePlan(level)) {
    world.startWithObject();
    engine::placeCopy(content::levelTemplates()[level - 1]);
    world.runFrames(1);
    engine::SceneObject* start = engine::findWithTag("PlayerPos");
    car_ = &engine::placeCopy(content::vehicleTemplates()[0], start->transform().position(),
                              start->transform().rotation());
    world.runFrames(30);
  }

  // A place a fifth, two fifths, ... of the way along where the land beside the road on
  // `side` lies open, away from any other part of the course: the first such place at or
  // after the fraction.
  std::size_t openPlace(float fraction, float side) const {
    const auto& line = plan_.centreline;
    float along = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
      along += glm::length(line[i].centre - line[i - 1].centre);
      if (along < fraction * plan_.length || !shapesLand(i)) continue;
      const Vec3 target = leaveTarget(i, side);
      if (nearestSpot(plan_, target).distance > outOnTheLand(i) + 5 &&
          clearWay(line[i].centre, target))
        return i;
    }
    return line.size();
  }

  // Sets the car down on the road there, at rest, facing along it.
  void putAt(std::size_t index) {
    const content::RibbonSample& s = plan_.centreline[index];
    car_->transform().setPositionAndRotation(s.centre + Vec3{0, 0.8f, 0},
                                             engine::angleAxis(s.yaw, engine::kUp));
    body().setVelocity({0, 0, 0});
    body().setAngularVelocity({0, 0, 0});
    world_.runFrames(60);
  }

  // Drives off to `side`; true once the car is well out on the land.
  bool leave(std::size_t index, float side) {
    const Vec3 target = leaveTarget(index, side);
    const float out = outOnTheLand(index);
    for (float t = 0; t < 15; t += kDt) {
      steerTowards(car_->transform(), target);
      world_.runFrames(1);
      if (nearestSpot(plan_, position()).distance > out) return true;
    }
    return false;
  }

  // Stops, then heads for the nearest stretch of road it can see a clear way to, backing off
  // whatever it runs into; the seconds it took to be back on the road, or a negative number
  // when it never got there.
  float comeBack() {
    // A driver looks about for the way now and then, not every moment.
    constexpr int kLookEvery = 30;
    constexpr int kStuckFrames = 90;
    constexpr int kBackingFrames = 70;
    Vec3 target;
    int stuck = 0;
    int backing = 0;
    bool stopped = false;
    for (int frame = 0; frame * kDt < kReturnLimit; ++frame) {
      const float speed = glm::length(body().velocity());
      stopped = stopped || speed < 1.0f;
      if (frame % kLookEvery == 0) target = returnTarget();
      if (!stopped) {
        engine::Input::setAxis("Horizontal", 0);
        engine::Input::setAxis("Vertical", -1);
      } else if (backing > 0) {
        --backing;
        engine::Input::setAxis("Horizontal", 1);
        engine::Input::setAxis("Vertical", -0.8f);
      } else {
        steerTowards(car_->transform(), target);
        stuck = speed < 0.3f ? stuck + 1 : 0;
        if (stuck > kStuckFrames) backing = kBackingFrames, stuck = 0;
      }
      world_.runFrames(1);
      if (onRoad(plan_, position())) return static_cast<float>(frame) * kDt;
    }
    return -1;
  }

  bool upright() const { return car_->transform().up().y > 0.7f; }

 private:
  // How far from the road's middle a car is well out on the land.
  float outOnTheLand(std::size_t index) const { return plan_.widths[index] * 0.5f + 10.0f; }
  bool shapesLand(std::size_t index) const {
    const Vec3& p = plan_.centreline[index].centre;
    for (const auto& road : plan_.land.roads)
      for (const content::RoadBed& bed : road)
        if (glm::length(flat(bed.point - p)) < 0.5f) return true;
    return false;
  }
  Vec3 leaveTarget(std::size_t index, float side) const {
    const content::RibbonSample& s = plan_.centreline[index];
    return s.centre + content::rightOf(s.yaw) * (side * 25.0f) + content::forwardOf(s.yaw) * 12.0f;
  }
  Vec3 returnTarget() const {
    const Vec3 here = position();
    const auto& line = plan_.centreline;
    std::vector<std::pair<float, std::size_t>> byDistance;
    for (std::size_t i = 0; i < line.size(); ++i)
      byDistance.push_back({glm::length(flat(line[i].centre - here)), i});
    std::sort(byDistance.begin(), byDistance.end());
    for (const auto& [distance, i] : byDistance)
      if (shapesLand(i) && clearWay(here - Vec3{0, 0.4f, 0}, line[i].centre)) return line[i].centre;
    return line[byDistance.front().second].centre;
  }
  Vec3 position() const { return car_->transform().position(); }
  engine::RigidBody& body() { return *car_->component<engine::RigidBody>(); }

  TestWorld& world_;
  const content::CoursePlan& plan_;
  engine::SceneObject* car_ = nullptr;
};

class LandBesideTheRoad : public testing::TestWithParam<int> {};

TEST_P(LandBesideTheRoad, LeftByHandAtFourPlacesTheRoadIsFoundAgainWithinTwentySeconds) {
  TestWorld world;
  WayBack drive(world, GetParam());
  for (int place = 1; place <= 4; ++place) {
    const float side = place % 2 ? -1.0f : 1.0f;
    const std::size_t index = drive.openPlace(0.2f * static_cast<float>(place), side);
    ASSERT_LT(index, content::coursePlan(GetParam()).centreline.size()) << "place " << place;
    drive.putAt(index);
    ASSERT_TRUE(drive.leave(index, side)) << "place " << place << " never got off the road";
    const float back = drive.comeBack();
    EXPECT_GE(back, 0) << "place " << place << " still off the road after " << kReturnLimit << " s";
    EXPECT_TRUE(drive.upright()) << "place " << place;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LandBesideTheRoad, testing::Values(1, 10, 25, 50));

}  // namespace
