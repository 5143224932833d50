/*
 * Feeds the autopilot hand-made vehicle poses, then lets it drive real vehicles, and checks the
 * controls and modes that come back. The first three tests need no world: a route goes in through
 * follow(), and drive() takes a pose and a frame time while the pilot keeps its progress and mode
 * between calls. The lift and level 1 tests close the loop, with physics moving the car that the
 * pilot steers. The last tests run the whole game and judge it by exit code and output.
 */
#include <gtest/gtest.h>

#include "app/autopilot.h"
#include "app/autopilot_service.h"
#include "content/levels/course_plan.h"
#include "content/levels/level_catalog.h"
#include "core/driven_vehicle.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec3;

// A straight route north along +z, 200 m, with a slow stretch from 100 m to 120 m.
content::Route straightRoute(float slowFrom = 100, float slowTo = 120, float slowSpeed = 4) {
  // Waypoints lie 4 m apart, so entry i is at z = 4 * i and 51 entries reach from 0 to 200 m. The
  // three lists are filled in step, as they share that index. A limit of 0 does not mean
  // standstill: the tests expect throttle on such stretches.
  content::Route route;
  for (float z = 0; z <= 200; z += 4) {
    route.waypoints.push_back({0, 0, z});
    route.speedLimits.push_back(z >= slowFrom && z < slowTo ? slowSpeed : 0);
    route.holdRise.push_back(0);
  }
  return route;
}

// Heading 0 faces +z, along the straight route. The velocity turns with the heading, so a negative
// speed means rolling backwards while still facing forwards.
Autopilot::Vehicle at(float x, float z, float speed, float headingDegrees = 0) {
  Autopilot::Vehicle v;
  v.position = {x, 0.5f, z};
  v.rotation = engine::angleAxis(headingDegrees, engine::kUp);
  v.velocity = v.rotation * Vec3{0, 0, speed};
  return v;
}

TEST(Autopilot, SteersBackToTheRouteAndKeepsToItsSpeeds) {
  struct Case {
    const char* what;
    Autopilot::Vehicle vehicle;
    float minSteer, maxSteer, minThrottle, maxThrottle;
  };
  const Case cases[] = {
      {"left of the road: steer right, speed up", at(-3, 10, 5), 0.05f, 1, 0.3f, 1},
      {"right of the road: steer left", at(3, 10, 5), -1, -0.05f, 0.3f, 1},
      {"on the line, pointing along it", at(0, 10, 10), -0.02f, 0.02f, 0.3f, 1},
      {"fast before the slow stretch: brake", at(0, 80, 20), -0.05f, 0.05f, -1, -0.1f},
      {"at the slow stretch's pace inside it", at(0, 110, 4), -0.05f, 0.05f, -0.1f, 0.5f},
      {"facing backwards: full lock", at(0, 10, 0, 180), -1, 1, -1, 1},
  };
  // A new pilot per case keeps progress and mode from leaking into the next pose. The braking case
  // does 20 m/s with the 4 m/s stretch 20 m ahead, which takes (400 - 16) / (2 * 20) = 9.6 metres
  // per second squared, so slowing must begin well before 100 m.
  for (const Case& c : cases) {
    Autopilot pilot;
    pilot.follow(straightRoute());
    const Autopilot::Controls out = pilot.drive(c.vehicle, 1.0f / 60);
    EXPECT_GE(out.horizontal, c.minSteer) << c.what;
    EXPECT_LE(out.horizontal, c.maxSteer) << c.what;
    EXPECT_GE(out.vertical, c.minThrottle) << c.what;
    EXPECT_LE(out.vertical, c.maxThrottle) << c.what;
    EXPECT_FALSE(out.handBrake) << c.what;
  }
  Autopilot pilot;
  pilot.follow(straightRoute());
  // With the route straight behind, left and right are equally good, so the table row accepts any
  // steering and the size alone is checked here.
  const float backwards = pilot.drive(at(0, 10, 0, 180), 1.0f / 60).horizontal;
  EXPECT_EQ(std::abs(backwards), 1.0f);
}

TEST(Autopilot, BacksOutWhenStuckAndStopsAtHolds) {
  Autopilot pilot;
  pilot.follow(straightRoute());
  // The pose stays the same, so the pilot sees a car that does not move whatever it asks for. It
  // has 180 frames, 3 seconds, to give up, and the loop stops as soon as the mode changes so that
  // the next call catches the reversing.
  for (int frame = 0; frame < 60 * 3 && pilot.mode() == Autopilot::Mode::Driving; ++frame)
    pilot.drive(at(0, 30, 0), 1.0f / 60);
  EXPECT_EQ(pilot.mode(), Autopilot::Mode::Reversing);
  EXPECT_LT(pilot.drive(at(0, 30, 0), 1.0f / 60).vertical, 0);
  for (int frame = 0; frame < 60 * 2; ++frame) pilot.drive(at(0, 29, -1), 1.0f / 60);
  EXPECT_EQ(pilot.mode(), Autopilot::Mode::Driving);

  content::Route lift = straightRoute(0, 0);
  lift.holdRise[10] = 3;  // at 40 m
  pilot.follow(lift);
  EXPECT_GT(pilot.drive(at(0, 30, 3), 1.0f / 60).vertical, -1);
  Autopilot::Controls held = pilot.drive(at(0, 39.8f, 0), 1.0f / 60);
  EXPECT_EQ(pilot.mode(), Autopilot::Mode::Holding);
  EXPECT_TRUE(held.handBrake);
  // Carried up and come to rest: the drive goes on.
  Autopilot::Vehicle up = at(0, 39.8f, 0);
  up.position.y += 3;
  // The car now stands 3 m higher, the full holdRise. The variable held keeps the controls of the
  // last call, the one that ended the hold, so the hand brake must come off in that same call and
  // not a frame later.
  for (int frame = 0; frame < 60 && pilot.mode() == Autopilot::Mode::Holding; ++frame)
    held = pilot.drive(up, 1.0f / 60);
  EXPECT_EQ(pilot.mode(), Autopilot::Mode::Driving);
  EXPECT_FALSE(held.handBrake);
}

TEST(Autopilot, StopsAtTheEndOfTheRoadOrGoesRoundATourAgain) {
  Autopilot pilot;
  pilot.follow(straightRoute());
  pilot.drive(at(0, 190, 10), 1.0f / 60);
  const Autopilot::Controls end = pilot.drive(at(0, 199.9f, 2), 1.0f / 60);
  EXPECT_TRUE(end.handBrake);
  EXPECT_EQ(end.vertical, 0);

  // Up the west side of a block and back down the east side to where it began.
  content::Route tour;
  auto add = [&tour](Vec3 p) {
    tour.waypoints.push_back(p);
    tour.speedLimits.push_back(0);
    tour.holdRise.push_back(0);
  };
  for (float z = 0; z < 100; z += 4) add({0, 0, z});
  for (float z = 100; z > 0; z -= 4) add({20, 0, z});
  add({0, 0, 0});
  tour.loop = true;
  pilot.follow(tour);
  // Three poses take the pilot over the closing leg from (20, 4) to (0, 0), whose last point is
  // also the first of the route. Progress must start over with the new lap instead of staying at
  // the end of a round of about 233 m.
  pilot.drive(at(18, 6, 10, 180), 1.0f / 60);
  pilot.drive(at(4, 0.5f, 10, 260), 1.0f / 60);
  const Autopilot::Controls lap = pilot.drive(at(0.3f, 0.1f, 10, 270), 1.0f / 60);
  EXPECT_FALSE(lap.handBrake);
  EXPECT_GT(lap.vertical, 0);
  EXPECT_LT(pilot.progress(), 5.0f);
}

struct FinishFlag : engine::Component {
  bool reached = false;
  void onTriggerContact(engine::Collider& other) override {
    // Colliders without a rigid body are ignored, so fixed parts of the course cannot count as a
    // finish. Once set, the flag stays set.
    if (other.attachedRigidBody()) reached = true;
  }
};

// The free vehicle on a course with a lift: it drives on, stops, is carried up, drives off the
// raised deck and reaches the finish.
TEST(Autopilot, RidesALiftToTheFinishWithTheFreeVehicle) {
  const content::CoursePlan plan =
      content::planCourse(content::parseCourseLine("1 | 60 | 8 | S20 K4 S20 D4/25 S10"));
  TestWorld world;
  world.startWithObject();
  engine::placeCopy({"LiftCourse", [&plan](engine::SceneObject& root) {
                       for (const auto& part : plan.parts) part(root);
                     }});
  world.runFrames(1);
  engine::SceneObject* start = engine::findWithTag("PlayerPos");
  engine::SceneObject& car = engine::placeCopy(
      content::vehicleTemplates()[0], start->transform().position(), start->transform().rotation());
  auto& finish = engine::findWithTag("LevelClear")->addComponent<FinishFlag>();
  auto& controller = *car.component<OffroadCarController>();
  Autopilot pilot;
  pilot.follow(plan.route);
  bool held = false;
  float highest = 0;
  // Controls are set before the frame that uses them, and the run gives up after 3600 frames. The
  // hold and the greatest height are gathered on the way, because the hold is over by the time the
  // car reaches the finish.
  for (int frame = 0; frame < 60 * 60 && !finish.reached; ++frame) {
    driveFrame(pilot, controller, 1.0f / 60);
    held = held || pilot.mode() == Autopilot::Mode::Holding;
    highest = std::max(highest, car.transform().position().y);
    world.runFrames(1);
  }
  EXPECT_TRUE(finish.reached);
  EXPECT_TRUE(held);
  EXPECT_GT(highest, 4.0f);
  EXPECT_GT(car.transform().up().y, 0.95f);
}

// Level 1 as the game plays it: a vehicle dropped under the land is put back on the road at
// once, and one left on its roof is put back by the autopilot, which then drives on.
TEST(Autopilot, PutsItsVehicleBackOnTheRoadOfARealCourse) {
  auto game = bootRealGame();
  engine::Preferences::setInt("LevelNo", 1);
  engine::Scenes::load("TrackGamePlay");
  game->runSeconds(1);
  engine::SceneObject* car = DrivenVehicle::get();
  ASSERT_NE(car, nullptr);
  auto* body = car->component<engine::RigidBody>();
  engageAutopilot(*game, true);
  game->runSeconds(4);
  const Vec3 driven = car->transform().position();
  const content::Route& route = content::levelRoute(1);
  EXPECT_GT(glm::length(driven - route.waypoints.front()), 20) << "it drove off along the road";

  car->transform().setPosition(driven - Vec3{0, 30, 0});
  game->runFrames(2);
  EXPECT_LT(glm::length(car->transform().position() - driven), 4) << "back where it fell";
  EXPECT_GT(car->transform().up().y, 0.99f);

  car->transform().setPositionAndRotation(car->transform().position() + Vec3{0, 2, 0},
                                          engine::fromEuler(0, 0, 180));
  // The velocity is cleared so that the car drops 2 m onto its roof and stays there, instead of
  // sliding on at driving speed.
  body->setVelocity({0, 0, 0});
  game->runSeconds(3);
  EXPECT_GT(car->transform().up().y, 0.95f) << "the autopilot put it back on its wheels";
  game->runSeconds(3);
  EXPECT_GT(glm::length(body->velocity()), 5) << "and drove on";
  EXPECT_GT(glm::length(car->transform().position() - driven), 25);
  engageAutopilot(*game, false);
}

// The drive itself is the scenario tests/scenarios/level_one_to_two.scenario.
TEST(AutopilotCommand, TakesOnOrOffOnly) {
  const GameRun misuse = runScenario("autopilot sideways\n");
  EXPECT_EQ(misuse.exitCode, 1);
  EXPECT_NE(misuse.output.find("autopilot needs 'on' or 'off'"), std::string::npos)
      << misuse.output;
}

TEST(Autoplay, PlaysFromTheSplashThroughTwoLevelsAndReportsEach) {
  // Both runs share this folder, which carries the unlocked level from the first to the second.
  TemporaryFolder data;
  const GameRun one = runOffroad({"--headless", "--autoplay", "--data-dir", data.path().string()});
  EXPECT_EQ(one.exitCode, 0) << one.output;
  EXPECT_NE(one.output.find("Level 1: finished with "), std::string::npos) << one.output;
  EXPECT_NE(one.output.find("3 stars, 150 coins paid and a diamond"), std::string::npos)
      << one.output;
  // The same install again starts at the highest unlocked level, 2, and goes on to 3.
  const GameRun two =
      runOffroad({"--headless", "--autoplay", "--levels", "2", "--data-dir", data.path().string()});
  EXPECT_EQ(two.exitCode, 0) << two.output;
  EXPECT_NE(two.output.find("Level 2: finished with "), std::string::npos) << two.output;
  EXPECT_NE(two.output.find("Level 3: finished with "), std::string::npos) << two.output;
  EXPECT_NE(two.output.find("Autoplay: 2 of 2 levels finished"), std::string::npos) << two.output;
}

}  // namespace
