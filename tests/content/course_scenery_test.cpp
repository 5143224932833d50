/*
 * Follows scenery from its table to the placed objects. parseSceneryLine makes a rule from a line,
 * layScenery picks spots for the rules on shaped land, and placeScenery puts instanced models and
 * a collider into the scene. The spots follow from the land, the plan, the rules, the density and
 * the seed, so two layouts can be compared position by position. The quality setting enters
 * through sceneryDensity.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "content/levels/course_scenery.h"
#include "content/levels/scenery_placing.h"
#include "core/data_files.h"
#include "engine/device.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "tests/content/land_fixture.h"
#include "tests/support/test_world.h"

using namespace content;
using engine::Vec2;

TEST(SceneryTable, ParsesRulesAndRejectsBadLines) {
  const SceneryRule rule = parseSceneryLine(" pine | 40 | 14 | 160 | 0.7 | 1.3 | yes | no | 400 ");
  EXPECT_EQ(rule.kind, "pine");
  EXPECT_FLOAT_EQ(rule.perHectare, 40);
  EXPECT_FLOAT_EQ(rule.reach, 160);
  EXPECT_TRUE(rule.clumps);
  EXPECT_FALSE(rule.solid);
  // In order: a field missing, a word for a number, neither yes nor no, a density below zero, the
  // smallest scale above the largest, a reach of 10 inside the clearance of 14, and no kind.
  for (const char* bad : {"pine | 40 | 14 | 160 | 0.7 | 1.3 | yes | no",
                          "pine | forty | 14 | 160 | 0.7 | 1.3 | yes | no | 400",
                          "pine | 40 | 14 | 160 | 0.7 | 1.3 | maybe | no | 400",
                          "pine | -4 | 14 | 160 | 0.7 | 1.3 | yes | no | 400",
                          "pine | 40 | 14 | 160 | 1.3 | 0.7 | yes | no | 400",
                          "pine | 40 | 14 | 10 | 0.7 | 1.3 | yes | no | 400",
                          " | 40 | 14 | 160 | 0.7 | 1.3 | yes | no | 400"})
    EXPECT_THROW(parseSceneryLine(bad), std::invalid_argument) << bad;
  EXPECT_FALSE(sceneryRules().empty());
}

TEST(SceneryLayout, KeepsOffTheRoadAndTheWaterAndThinsOutByDensity) {
  LandPlan plan = fixture::risingRoad();
  plan.creeks.push_back(
      {.centre = {0, 100}, .along = {1, 0}, .halfWidth = 4, .halfLength = 70, .bed = -1});
  const ShapedLand land = shapeLand(plan);
  const std::vector<SceneryRule> rules{
      parseSceneryLine("tree | 40 | 14 | 100 | 0.7 | 1.3 | yes | yes | 400"),
      parseSceneryLine("bush | 250 | 4 | 60 | 0.6 | 1.4 | no | no | 100")};
  const auto full = layScenery(land, plan, rules, 1.0f, 7);
  const auto half = layScenery(land, plan, rules, 0.5f, 7);
  ASSERT_EQ(full.size(), 2u);
  for (std::size_t k = 0; k < rules.size(); ++k) {
    ASSERT_FALSE(full[k].empty()) << rules[k].kind;
    std::set<std::pair<float, float>> all;
    for (const ScenerySpot& s : full[k]) {
      const Vec2 p{s.position.x, s.position.z};
      const float clearance = land.roadClearance.heightAt(p);
      EXPECT_GE(clearance, rules[k].clearance) << rules[k].kind;
      EXPECT_LE(clearance, rules[k].reach) << rules[k].kind;
      // The creek bed reaches 4 m to either side of z = 100, so the 10 m here also demands 6 m of
      // bare bank.
      EXPECT_FALSE(std::abs(p.y - 100) < 10 && std::abs(p.x) < 70) << "in the creek";
      EXPECT_NEAR(s.position.y, land.heights.heightAt(p), 1e-3f);
      EXPECT_GE(s.scale, rules[k].smallest);
      EXPECT_LE(s.scale, rules[k].largest);
      all.insert({p.x, p.y});
    }
    // The lower density keeps some of the same spots, about half of them, and adds none.
    const float share = static_cast<float>(half[k].size()) / static_cast<float>(full[k].size());
    EXPECT_NEAR(share, 0.5f, 0.1f) << rules[k].kind;
    // Exact floats can be compared because the same seed yields the same positions at either
    // density.
    for (const ScenerySpot& s : half[k]) EXPECT_TRUE(all.count({s.position.x, s.position.z}));
  }
  // Bushes spread evenly at their density over the land they may take: a band 4 to 60 m
  // either side of a 200 m road, less the creek, plus the half discs at its ends.
  const float band = 2 * 56 * 200 + 3.14159f * (60 * 60 - 4 * 4) - 2 * 20 * 56;
  // The band is 22400 + 11259 - 2240, about 31420 square metres. 250 a hectare is 0.025 a square
  // metre, so some 785 bushes are due, give or take 157. Trees are not counted like this, because
  // their rule sets them in clumps.
  EXPECT_NEAR(static_cast<float>(full[1].size()), band * 0.025f, band * 0.025f * 0.2f);
  EXPECT_EQ(layScenery(land, plan, rules, 1.0f, 7)[0].front().position, full[0].front().position);
  EXPECT_NE(layScenery(land, plan, rules, 1.0f, 8)[0].front().position, full[0].front().position);
}

TEST(SceneryPlacing, EveryShippedKindIsDrawnAndTheSolidOnesAreFelt) {
  const LandPlan plan = fixture::risingRoad();
  const ShapedLand land = shapeLand(plan);
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  placeScenery(root, land, plan);
  engine::SceneObject* group = root.findChild("Scenery");
  ASSERT_NE(group, nullptr);
  std::set<std::string> drawn;
  for (auto* many : group->componentsInChildren<engine::InstancedMeshRenderer>()) {
    drawn.insert(many->object().name());
    EXPECT_FALSE(many->mesh->made()) << "models are made only when drawn";
    for (const engine::Mat4& pose : many->instances)
      EXPECT_GT(land.roadClearance.heightAt({pose[3].x, pose[3].z}), 3.9f);
  }
  for (const SceneryRule& rule : sceneryRules()) EXPECT_TRUE(drawn.count(rule.kind)) << rule.kind;
  // The collider is looked for on the group itself, since an instance is just a pose with no
  // object of its own to carry one.
  auto* solid = group->component<engine::MeshCollider>();
  ASSERT_NE(solid, nullptr);
}

TEST(SceneryPlacing, TheLowestQualityPlacesHalfTheScenery) {
  engine::RuntimeConfig config;
  config.settings = GameData::defaultSettings();
  TestWorld world(std::move(config));
  world.startWithObject();
  const struct {
    int quality;
    float density;
  } cases[] = {{0, 0.5f}, {1, 1.0f}, {2, 1.0f}};
  for (const auto& c : cases) {
    engine::Device::setQualityLevel(c.quality);
    EXPECT_FLOAT_EQ(sceneryDensity(), c.density) << c.quality;
  }
  // The quality level is set on the device and not through this world, so it is left at 1 for the
  // tests that follow.
  engine::Device::setQualityLevel(1);
}
