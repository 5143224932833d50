/*
 * Places the open-world land in a bare test world and checks it two ways. The first test looks at
 * the land at rest: its named colliders, the height along two of its borders, and a tour whose
 * points lie on the ground. The second lets an autopilot drive a car along that same tour and
 * keeps the extremes of height and tilt seen on the way. Both place the land first, since the
 * start point is then looked up by tag.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/autopilot.h"
#include "app/autopilot_service.h"
#include "content/levels/level_catalog.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "gameplay/lift.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "tests/support/test_world.h"

namespace {

TEST(OpenWorld, HasItsGroundsAndATourThatStaysOnThem) {
  TestWorld world;
  world.startWithObject();
  engine::SceneObject& land = engine::placeCopy(content::openWorldTemplate());
  world.runFrames(1);
  std::set<std::string> grounds;
  for (auto* collider : land.componentsInChildren<engine::Collider>())
    grounds.insert(collider->object().name());
  for (const char* name : {"Terrain", "Water", "Plane010", "Platform"})
    EXPECT_TRUE(grounds.count(name)) << name;
  auto* terrain = land.findChild("Terrain")->component<engine::HeightfieldCollider>();
  ASSERT_NE(terrain, nullptr);
  // No edge to fall off: the land ends in a ridge far higher than anything the tour crosses.
  const engine::Vec3 corner = land.findChild("Terrain")->transform().position();
  // Samples thirteen points, 0 to 600 in steps of 50, on each of the two borders that meet at the
  // terrain's own position, one unit in from the edge. heightAt takes offsets from that corner,
  // hence the subtraction.
  for (float along = 0; along <= 600; along += 50)
    for (const engine::Vec3& edge :
         {corner + engine::Vec3{along, 0, 1}, corner + engine::Vec3{1, 0, along}})
      EXPECT_GT(terrain->heightAt(edge.x - corner.x, edge.z - corner.z), 40)
          << edge.x << " " << edge.z;
  EXPECT_NE(land.componentInChildren<Lift>(), nullptr);
  engine::SceneObject* start = engine::findWithTag("PlayerPos");
  ASSERT_NE(start, nullptr);
  const content::Route& tour = content::openWorldRoute();
  ASSERT_GT(tour.waypoints.size(), 50u);
  EXPECT_LT(glm::length(tour.waypoints.front() - start->transform().position()), 1.0f);
  EXPECT_TRUE(tour.loop);
  // A looping tour need not repeat its first point at the end, but the gap to close must stay
  // under 10 units.
  EXPECT_LT(glm::length(tour.waypoints.back() - tour.waypoints.front()), 10.0f);
  for (std::size_t i = 0; i < tour.waypoints.size(); ++i) {
    // Away from the lift every point of the tour lies on the ground under it.
    if (tour.waypoints[i].y > 0.5f && std::abs(tour.waypoints[i].x - 28) < 5) continue;
    engine::RaycastHit hit;
    // The ray starts 30 above the waypoint and is 60 long, so it finds ground up to 30 below the
    // point as well.
    ASSERT_TRUE(
        engine::Physics::raycast(tour.waypoints[i] + engine::Vec3{0, 30, 0}, {0, -1, 0}, 60, &hit))
        << i;
    EXPECT_NEAR(hit.point.y, tour.waypoints[i].y, 0.6f)
        << "waypoint " << i << " on " << (hit.object() ? hit.object()->name() : "nothing");
  }
}

// The free vehicle follows the tour: across the plaza, up the lift, down the deck and on into
// the hills, upright all the way.
TEST(OpenWorld, TheFreeVehicleTakesTheLiftAndHeadsForTheHills) {
  TestWorld world;
  world.startWithObject();
  engine::placeCopy(content::openWorldTemplate());
  world.runFrames(1);
  engine::SceneObject* start = engine::findWithTag("PlayerPos");
  engine::SceneObject& car = engine::placeCopy(
      content::vehicleTemplates()[0], start->transform().position(), start->transform().rotation());
  auto& controller = *car.component<OffroadCarController>();
  Autopilot pilot;
  pilot.follow(content::openWorldRoute());
  float highest = 0;
  // The y of the car's up vector is the cosine of its tilt: 1 when level, 0 on its side. The limit
  // of 0.7 allows about 45 degrees.
  float lowestUp = 1;
  // 2400 frames of 1/60 second make 40 seconds of driving. The pilot sets the controls before each
  // world step, so the step acts on fresh input.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    driveFrame(pilot, controller, 1.0f / 60);
    world.runFrames(1);
    highest = std::max(highest, car.transform().position().y);
    lowestUp = std::min(lowestUp, car.transform().up().y);
  }
  EXPECT_GT(highest, 4.0f);
  EXPECT_GT(pilot.progress(), 200.0f);
  EXPECT_GT(lowestUp, 0.7f);
}

}  // namespace
