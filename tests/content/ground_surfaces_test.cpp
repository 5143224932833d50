#include <gtest/gtest.h>

#include <string>

#include "content/ground_surfaces.h"
#include "content/grounds.h"
#include "content/levels/level_catalog.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {

using content::GroundSurface;

std::string errorOf(const std::string& text) {
  try {
    content::parseGroundSurfaces(content::Sheet::parse("surfaces.txt", text));
  } catch (const content::SheetError& error) {
    return error.what();
  }
  return "no error";
}

const char* const kTwoKinds =
    "[road]\ngrip = 1\nrolling_resistance = 0\nwading_drag = 0\ngrounds = Plane010\n"
    "[mud]\ngrip = 0.6\nrolling_resistance = 0.06\nwading_drag = 0.001\ngrounds = Terrain\n";

TEST(GroundSurfaces, ABadTableIsNamedWithItsLineAndColumn) {
  struct Case {
    const char* was;
    const char* becomes;
    const char* error;
  };
  for (const Case& c : {
           Case{"grip = 0.6", "grip = 2", "surfaces.txt:7:8: mud.grip: 2 is out of range"},
           Case{"grounds = Terrain", "grounds = Terrain Plane010",
                "surfaces.txt:10:11: mud.grounds: 'Plane010' is already road"},
           Case{"wading_drag = 0.001", "wading_drag = 0.001\nwading = 1",
                "surfaces.txt:10:1: unknown name 'wading' in [mud]"},
           Case{"rolling_resistance = 0.06\n", "", "surfaces.txt:6:1: [mud] has no"},
       }) {
    std::string text = kTwoKinds;
    text.replace(text.find(c.was), std::string(c.was).size(), c.becomes);
    EXPECT_NE(errorOf(text).find(c.error), std::string::npos) << errorOf(text);
  }
  EXPECT_EQ(errorOf(kTwoKinds), "no error");
}

// The shipped table knows the grounds by the names the wheel effects use; road grips best and
// holds a tyre back least, and mud and water hold it back most.
TEST(GroundSurfaces, TheShippedTableKnowsTheGroundsAndRoadIsBest) {
  for (const auto& [ground, kind] : {std::pair{"Plane010", "road"},
                                     {"Grass", "grass"},
                                     {"Terrain", "mud"},
                                     {"Water", "water"},
                                     {"Bumps", "gravel"}}) {
    const GroundSurface* surface = content::groundSurface(ground);
    ASSERT_NE(surface, nullptr) << ground;
    EXPECT_EQ(surface->kind, kind);
  }
  EXPECT_EQ(content::groundSurface("Slope"), nullptr) << "unlisted ground is hard";
  const GroundSurface& road = *content::groundSurface("Plane010");
  const GroundSurface& grass = *content::groundSurface("Grass");
  for (const char* soft : {"Terrain", "Water"}) {
    const GroundSurface& s = *content::groundSurface(soft);
    EXPECT_LT(s.tyreGrip, grass.tyreGrip) << soft;
    EXPECT_GT(s.rollingResistance, road.rollingResistance) << soft;
    EXPECT_GT(s.wadingDrag, 0) << soft;
  }
  EXPECT_LT(grass.tyreGrip, road.tyreGrip);
  EXPECT_GT(grass.rollingResistance, road.rollingResistance);
}

// Every collider of the ground named so under `root` carries the table's values; there is one.
void expectSurfaceOf(engine::SceneObject& root, const std::string& ground) {
  const GroundSurface& surface = *content::groundSurface(ground);
  int found = 0;
  for (const engine::Collider* collider : root.componentsInChildren<engine::Collider>()) {
    if (collider->object().name() != ground) continue;
    ++found;
    EXPECT_EQ(collider->material().tyreGrip, surface.tyreGrip) << ground;
    EXPECT_EQ(collider->material().rollingResistance, surface.rollingResistance) << ground;
    EXPECT_EQ(collider->material().wadingDrag, surface.wadingDrag) << ground;
  }
  EXPECT_GT(found, 0) << ground;
}

// Level 5 has road, mud and water on its land; the open world has its mud hills.
TEST(GroundSurfaces, LevelsTheOpenWorldAndFixturesGiveTheirGroundsTheTablesValues) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  engine::SceneObject& level = engine::placeCopy(content::levelTemplates()[4]);
  for (const char* ground : {"Plane010", "Terrain", "Water", "Grass"})
    expectSurfaceOf(level, ground);
  expectSurfaceOf(engine::placeCopy(content::openWorldTemplate()), "Terrain");
  content::waterSurface(root, {0, 0, 0}, 10, 10);
  expectSurfaceOf(root, "Water");
}

// The free vehicle from rest at full throttle on wide flat ground: its speed after six seconds,
// and the metres its hand brake takes to stop it from 30 km/h.
struct FlatRun {
  float speed = 0;
  float stopping = 0;
};

FlatRun runOn(const std::string& ground) {
  TestWorld world;
  content::flatGround(world.startWithObject(), ground, 600);
  engine::SceneObject& car =
      engine::placeCopy(content::vehicleTemplates()[0], {0, 0.7f, -250}, engine::kIdentity);
  auto* body = car.component<engine::RigidBody>();
  world.runSeconds(1);
  world.setAxis("Vertical", 1);
  world.runSeconds(6);
  FlatRun run{glm::length(body->velocity()), 0};
  body->setVelocity(car.transform().forward() * (30 / 3.6f));
  const engine::Vec3 from = car.transform().position();
  world.setAxis("Vertical", 0);
  engine::Input::setKey(engine::Keys::kSpace, true);
  world.runSeconds(8);
  engine::Input::setKey(engine::Keys::kSpace, false);
  run.stopping = glm::distance(from, car.transform().position());
  return run;
}

TEST(GroundSurfaces, RoadIsFastestAndStopsShortestWhileMudAndWaterSlowAVehicleDown) {
  const FlatRun road = runOn("Plane010");
  const FlatRun grass = runOn("Grass");
  EXPECT_LT(grass.speed, road.speed);
  EXPECT_GT(grass.stopping, road.stopping);
  for (const char* soft : {"Terrain", "Water"}) {
    const FlatRun run = runOn(soft);
    EXPECT_LT(run.speed, 0.75f * road.speed) << soft;
    EXPECT_LT(run.speed, grass.speed) << soft;
    EXPECT_GT(run.stopping, grass.stopping) << soft;
  }
}

// The open world's mud hills and the banks of pools rise by up to one in five: every vehicle
// climbs such a bank of mud or of water from rest, however they slow it.
TEST(GroundSurfaces, EveryVehicleClimbsOutOfMudAndWaterFromRest) {
  for (std::size_t i = 0; i < content::vehicleTemplates().size(); ++i)
    for (const char* soft : {"Terrain", "Water"}) {
      TestWorld world;
      engine::SceneObject& root = world.startWithObject();
      content::flatGround(root, soft);
      content::slope(root, {0, 0, 6}, 11.3f, 40, 10, soft);  // 7.8 m up at its top
      engine::SceneObject& car =
          engine::placeCopy(content::vehicleTemplates()[i], {0, 0.7f, 0}, engine::kIdentity);
      world.runSeconds(1);
      world.setAxis("Vertical", 1);
      float seconds = 0;
      for (; seconds < 12 && car.transform().position().y < 6; seconds += 1.0f / 60)
        world.runFrames(1);
      EXPECT_GE(car.transform().position().y, 6)
          << content::vehicleSpecs()[i].name << " in " << soft;
    }
}

}  // namespace
