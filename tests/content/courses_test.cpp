/*
 * Checks the level table and the courses planned from it. A table line is parsed into a
 * CourseSpec, which is planned into a centreline, widths and a route, and placed as a level
 * template. Road geometry is checked on the plans alone, without a world; the last test places
 * three levels and looks for their start, finish and grounds. Levels count from 1 while the tables
 * are indexed from 0, hence the level - 1 below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "content/levels/course_plan.h"
#include "content/levels/course_spec.h"
#include "content/levels/level_catalog.h"
#include "core/level_rules.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

using namespace content;

TEST(CourseTable, ParsesPiecesAndRejectsBadLines) {
  const CourseSpec sheet = parseCourseLine(" 7 | 64 | 8.5 | S30 R90/25 G30/2/4.5 K3 ");
  EXPECT_EQ(sheet.number, 7);
  EXPECT_EQ(sheet.timeLimit, 64);
  EXPECT_FLOAT_EQ(sheet.width, 8.5f);
  ASSERT_EQ(sheet.pieces.size(), 4u);
  // R90/25 splits into value(0) = 90 and value(1) = 25. K3 has a single value, so asking it for
  // value 5 gives the fallback, -1.
  EXPECT_EQ(sheet.pieces[1].kind, 'R');
  EXPECT_FLOAT_EQ(sheet.pieces[1].value(1), 25.0f);
  EXPECT_FLOAT_EQ(sheet.pieces[2].value(2), 4.5f);
  EXPECT_FLOAT_EQ(sheet.pieces[3].value(5, -1), -1.0f);
  // In order: a field missing, no pieces, a word for a number, an unknown piece, a piece without a
  // value, a slash with nothing after it, and a field too many.
  for (const char* bad : {"1 | 40 | 8", "1 | 40 | 8 | ", "1 | forty | 8 | S30", "1 | 40 | 8 | X30",
                          "1 | 40 | 8 | S", "1 | 40 | 8 | R90/", "1 | 40 | 8 | S30 | S40"})
    EXPECT_THROW(parseCourseLine(bad), std::invalid_argument) << bad;
}

TEST(CourseTable, FiftyDistinctLevelsWithLimits) {
  const auto& table = courseTable();
  ASSERT_EQ(table.size(), static_cast<std::size_t>(levelRules().levelCount));
  ASSERT_EQ(levelTemplates().size(), table.size());
  ASSERT_EQ(levelTimes().size(), table.size());
  std::set<std::string> courses;
  for (const CourseSpec& sheet : table) {
    EXPECT_GT(sheet.timeLimit, 0) << sheet.number;
    // Width and time limit stay out of the text, so two levels with the same pieces count as
    // copies even when those differ.
    std::string text;
    for (const Piece& p : sheet.pieces) {
      text += p.kind;
      for (float v : p.values) text += std::to_string(v) + "/";
    }
    courses.insert(text);
  }
  EXPECT_EQ(courses.size(), table.size());
  EXPECT_THROW(levelRoute(0), std::out_of_range);
  EXPECT_THROW(levelRoute(levelRules().levelCount + 1), std::out_of_range);
}

// A course must never run across or alongside itself: the road would cut through its own
// embankments and the route could be short-cut.
TEST(CoursePlans, RoadsKeepClearOfThemselvesAndRoutesFollowThem) {
  for (int level = 1; level <= levelRules().levelCount; ++level) {
    const CoursePlan& plan = coursePlan(level);
    const auto& line = plan.centreline;
    std::vector<float> along{0};
    for (std::size_t i = 1; i < line.size(); ++i)
      along.push_back(along.back() + glm::length(line[i].centre - line[i - 1].centre));
    for (std::size_t i = 0; i < line.size(); ++i)
      for (std::size_t j = i + 1; j < line.size(); ++j) {
        // Neighbouring points are close by nature, so pairs less than 30 m apart along the road,
        // or three widths where it is wider than 10 m, are passed over.
        if (along[j] - along[i] < std::max(30.0f, 3 * plan.widths[i])) continue;
        // Height is left out, so one stretch may not pass over another either. Two 8 m roads need
        // more than 4 + 4 + 2 = 10 m between their centres.
        const engine::Vec2 a{line[i].centre.x, line[i].centre.z};
        const engine::Vec2 b{line[j].centre.x, line[j].centre.z};
        ASSERT_GT(glm::length(a - b), (plan.widths[i] + plan.widths[j]) * 0.5f + 2.0f)
            << "level " << level << " at " << along[i] << " m and " << along[j] << " m";
      }
    const Route& route = plan.route;
    ASSERT_GE(route.waypoints.size(), 10u) << level;
    EXPECT_EQ(route.speedLimits.size(), route.waypoints.size()) << level;
    EXPECT_EQ(route.holdRise.size(), route.waypoints.size()) << level;
    for (std::size_t i = 1; i < route.waypoints.size(); ++i)
      EXPECT_LT(glm::length(route.waypoints[i] - route.waypoints[i - 1]), 12.0f) << level;
  }
}

// Every vehicle climbs kSteepestRoadDegrees from rest (vehicles_test.cpp); no stretch of road a
// car's length long may ask for more. Bumps are shorter, and the lift carries the road up.
TEST(CoursePlans, NoRoadIsSteeperThanEveryVehicleClimbs) {
  const float steepest = std::tan(kSteepestRoadDegrees * engine::kDegToRad);
  for (int level = 1; level <= levelRules().levelCount; ++level) {
    const auto& line = coursePlan(level).centreline;
    for (std::size_t i = 0; i < line.size(); ++i)
      for (std::size_t j = i + 1; j < line.size(); ++j) {
        const engine::Vec3 step = line[j].centre - line[j - 1].centre;
        if (std::hypot(step.x, step.z) < 0.05f) break;  // a lift
        const engine::Vec3 d = line[j].centre - line[i].centre;
        const float run = std::hypot(d.x, d.z);
        // The slope is taken over the first stretch from i that is at least 4 m long; with points
        // 1 m apart that is i to i + 4. Where the points jump from under 4 m to 6 m or more, no
        // slope is judged.
        if (run < 4.0f) continue;
        if (run < 6.0f) {
          ASSERT_LT(std::abs(d.y) / run, steepest) << "level " << level << " at " << i;
        }
        break;
      }
  }
}

TEST(CoursePlans, LaterLevelsAreLongerAndFullerThanEarlierOnes) {
  auto blockLength = [](int first) {
    float sum = 0;
    for (int level = first; level < first + 10; ++level) sum += coursePlan(level).length;
    return sum;
  };
  // Compares levels 11 to 20 with 1 to 10, and so on up to 41 to 50 with 31 to 40. A single level
  // may still be shorter than the one before it.
  for (int first = 11; first <= 41; first += 10)
    EXPECT_GT(blockLength(first), blockLength(first - 10)) << first;
  auto kinds = [](int level) {
    std::set<char> seen;
    for (const Piece& p : courseTable()[level - 1].pieces) seen.insert(p.kind);
    return seen.size();
  };
  EXPECT_GE(kinds(50), kinds(1) + 3);
}

TEST(LevelTemplates, PlacedLevelHasStartFinishAndNamedGrounds) {
  TestWorld world;
  world.startWithObject();
  std::set<std::string> names;
  for (int level : {1, 20, 50}) {
    engine::SceneObject& course = engine::placeCopy(levelTemplates()[level - 1]);
    world.runFrames(1);
    engine::SceneObject* start = engine::findWithTag("PlayerPos");
    ASSERT_NE(start, nullptr) << level;
    EXPECT_LT(glm::length(start->transform().position() - levelRoute(level).waypoints.front()),
              8.0f);
    engine::SceneObject* finish = engine::findWithTag("LevelClear");
    ASSERT_NE(finish, nullptr) << level;
    auto* trigger = finish->component<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    for (auto* collider : course.componentsInChildren<engine::Collider>())
      names.insert(collider->object().name());
    // The lookups go by tag alone and could find a leftover start or finish, so one course has to
    // go before the next is placed. The collider names gather over the three levels, as no single
    // level has to hold all five grounds.
    engine::destroy(course);
    world.runFrames(1);
  }
  for (const char* ground : {"Terrain", "Water", "Plane010", "Platform", "Bridge"})
    EXPECT_TRUE(names.count(ground)) << ground;
}
