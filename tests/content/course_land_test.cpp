/*
 * Shapes land from road plans and samples the resulting height and road clearance grids at chosen
 * points. shapeLand turns a plan of roads, creeks and pits into both grids at once. The first
 * three tests use a made-up road rising 2 cm a metre, so the expected heights can be worked out by
 * hand, and the last one takes two real courses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/levels/course_land.h"
#include "content/levels/course_plan.h"
#include "content/levels/level_catalog.h"
#include "tests/content/land_fixture.h"

using namespace content;
using engine::Vec2;
using engine::Vec3;

using fixture::risingRoad;

TEST(CourseLand, MeetsTheRoadFlushAndStaysUnderIt) {
  const ShapedLand land = shapeLand(risingRoad());
  for (float z = 10; z <= 190; z += 7) {
    const float bed = z * 0.02f;
    for (float x = -4; x <= 4; x += 1)
      EXPECT_LE(land.heights.heightAt({x, z}), bed + 0.01f)
          << "under the road at " << x << ", " << z;
    for (float x : {-6.5f, 6.5f})
      EXPECT_NEAR(land.heights.heightAt({x, z}), bed, 0.15f) << "shoulder at " << x << ", " << z;
    // Clearance is measured from the road's edge, 4 m out from the middle: below zero on the road,
    // and 10 - 4 = 6 m at x = 10.
    EXPECT_LT(land.roadClearance.heightAt({0, z}), 0);
    EXPECT_NEAR(land.roadClearance.heightAt({10, z}), 6, 0.5f);
  }
}

TEST(CourseLand, HollowsCarveTheirBedsAndLeaveOtherRoadsAlone) {
  LandPlan plan = risingRoad();
  // A second stretch of road beside the first, which the hollows must not dig under.
  plan.roads.emplace_back();
  for (float z = 0; z <= 200; z += 5) plan.roads.back().push_back({{60, 0, z}, 4});
  plan.creeks.push_back(
      {.centre = {0, 100}, .along = {1, 0}, .halfWidth = 4, .halfLength = 70, .bed = -1});
  plan.pits.push_back(
      {.centre = {0, 40}, .along = {0, 1}, .halfLength = 6, .halfWidth = 5, .floor = -2});
  const ShapedLand land = shapeLand(plan);
  const LandGrid& h = land.heights;
  EXPECT_NEAR(h.heightAt({0, 100}), -1, 0.01f);
  EXPECT_NEAR(h.heightAt({20, 101}), -1, 0.01f);
  EXPECT_NEAR(h.heightAt({0, 40}), -2, 0.01f);
  // The pit ends 6 m from its centre, and 5 m past that its bank has risen 5 * kLandSlope above
  // the floor.
  EXPECT_NEAR(h.heightAt({0, 40 + 6 + 5}), -2 + 5 * kLandSlope, 0.05f);
  // Across the other road and its shoulders the creek, a metre deep, has faded out.
  for (float x = 54; x <= 66; x += 2) EXPECT_GT(h.heightAt({x, 100}), -0.25f) << x;
}

TEST(CourseLand, EndsInARidgeHigherThanAnyRoad) {
  const ShapedLand land = shapeLand(risingRoad());
  const LandGrid& h = land.heights;
  // The road tops out at 200 * 0.02 = 4 m, and the rim must stand more than 15 m above that on all
  // four sides.
  for (int c = 0; c < h.columns; c += 7) {
    EXPECT_GT(h.at(c, 0), 4 + 15);
    EXPECT_GT(h.at(c, h.rows - 1), 4 + 15);
  }
  for (int r = 0; r < h.rows; r += 7) {
    EXPECT_GT(h.at(0, r), 4 + 15);
    EXPECT_GT(h.at(h.columns - 1, r), 4 + 15);
  }
}

// The real courses: the land never shows through a road and meets every road's edge.
TEST(CourseLand, EveryCourseRoadLiesOnItsLand) {
  for (int level : {13, 50}) {
    const CoursePlan& plan = coursePlan(level);
    const ShapedLand land = shapeLand(plan.land);
    for (const auto& road : plan.land.roads)
      for (const RoadBed& bed : road) {
        // Heights are looked up by x and z, so the at.y printed below is the world's z.
        const Vec2 at{bed.point.x, bed.point.z};
        EXPECT_LE(land.heights.heightAt(at), bed.point.y + 0.05f)
            << level << " at " << at.x << ", " << at.y;
      }
  }
}
