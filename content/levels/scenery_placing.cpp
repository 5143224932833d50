/*
 * Turns laid-out scenery spots into instanced drawings and one collision mesh. placeScenery lays
 * the spots for the rules, looks up the models of each rule's kind and draws its spots. Where both
 * the rule and the kind are solid, it also adds a post per spot to a mesh shared by the whole
 * course. drawScenery follows the same drawing path for spots given by its caller, without posts.
 * The table of kinds is built on first use and kept.
 */
#include "content/levels/scenery_placing.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/course_scenery.h"
#include "content/levels/ground_looks.h"
#include "engine/device.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/settings.h"

namespace content {

namespace {

using engine::Vec3;

// The models a kind of scenery is drawn with, and what of it a vehicle hits: a post of
// `solidRadius` and `solidHeight` (at scale 1), or nothing when the radius is 0.
struct Kind {
  std::vector<std::shared_ptr<engine::Mesh>> models;
  float solidRadius = 0;
  float solidHeight = 0;
};

// Each maker becomes one model named by its index, so three makers under "Conifer" give Conifer0
// to Conifer2.
Kind kindOf(const std::string& name, std::vector<std::function<art::MeshData()>> makers,
            float radius, float height) {
  Kind kind{{}, radius, height};
  for (std::size_t i = 0; i < makers.size(); ++i)
    kind.models.push_back(art::lazyMesh(name + std::to_string(i), makers[i]));
  return kind;
}

// The returned reference points into a static table and stays valid for later calls. An unknown
// name throws instead of leaving scenery out silently.
const Kind& kind(const std::string& name) {
  static const std::map<std::string, Kind> kinds = [] {
    using art::MeshData;
    std::map<std::string, Kind> out;
    out["conifer"] = kindOf("Conifer",
                            {[] { return art::conifer(1); }, [] { return art::conifer(2); },
                             [] { return art::conifer(3); }},
                            0.35f, 4.0f);
    out["broadleaf"] = kindOf(
        "Broadleaf", {[] { return art::broadleafTree(1); }, [] { return art::broadleafTree(2); }},
        0.4f, 3.5f);
    // A radius of 0 keeps bushes and rocks free of posts, even under a rule marked solid.
    out["bush"] = kindOf(
        "Bush",
        {[] { return art::bush(1); }, [] { return art::bush(2); }, [] { return art::bush(3); }}, 0,
        0);
    out["rock"] = kindOf(
        "Rock",
        {[] { return art::rock(1); }, [] { return art::rock(2); }, [] { return art::rock(3); }}, 0,
        0);
    // Uses the same maker as the rocks, but its radius makes it something to hit.
    out["boulder"] =
        kindOf("Boulder", {[] { return art::rock(4); }, [] { return art::rock(5); }}, 0.45f, 0.6f);
    out["log"] = kindOf("Log", {[] { return art::log(); }}, 0.3f, 0.5f);
    out["haybale"] = kindOf("HayBale", {[] { return art::hayBale(); }}, 0.7f, 1.5f);
    return out;
  }();
  const auto it = kinds.find(name);
  if (it == kinds.end()) throw std::invalid_argument("scenery.txt names an unknown kind: " + name);
  return it->second;
}

engine::Mat4 poseOf(const ScenerySpot& spot) {
  return art::place(spot.position, engine::angleAxis(spot.yaw, engine::kUp), Vec3(spot.scale));
}

// A six-sided post standing on `foot`, for the unseen solid.
void addPost(engine::Mesh& solid, const Vec3& foot, float radius, float height) {
  // The mesh may already hold other posts, so indices start from here. Corner k has its bottom at
  // first + 2k and its top at first + 2k + 1.
  const auto first = static_cast<std::uint32_t>(solid.positions.size());
  for (int k = 0; k < 6; ++k) {
    const float a = static_cast<float>(k) * engine::kPi / 3.0f;
    const Vec3 out{std::cos(a) * radius, 0, std::sin(a) * radius};
    // The post starts 0.3 below the foot, whatever the spot's scale.
    solid.positions.push_back(foot + out - Vec3{0, 0.3f, 0});
    solid.positions.push_back(foot + out + Vec3{0, height, 0});
  }
  for (std::uint32_t k = 0; k < 6; ++k) {
    const std::uint32_t a = first + 2 * k;
    // The remainder joins corner 5 back to corner 0 and closes the ring.
    const std::uint32_t b = first + 2 * ((k + 1) % 6);
    solid.indices.insert(solid.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
  }
  // Closes the top with a fan of four triangles around the first top corner. The bottom stays
  // open.
  for (std::uint32_t k = 1; k + 1 < 6; ++k)
    solid.indices.insert(solid.indices.end(), {first + 1, first + 2 * k + 3, first + 2 * k + 1});
}

void drawSpots(engine::SceneObject& group, const Kind& kind, const SceneryRule& rule,
               const std::vector<ScenerySpot>& spots) {
  std::vector<std::vector<engine::Mat4>> poses(kind.models.size());
  // The remainder turns any pick into a model index: pick 7 with 3 models uses model 1. The kind
  // must have at least one model.
  for (const ScenerySpot& spot : spots) poses[spot.pick % poses.size()].push_back(poseOf(spot));
  for (std::size_t m = 0; m < kind.models.size(); ++m) {
    // A model that no spot picked gets no child object.
    if (poses[m].empty()) continue;
    auto& many = group.createChild(rule.kind).addComponent<engine::InstancedMeshRenderer>();
    many.mesh = kind.models[m];
    many.material = paintedMaterial(false);
    many.instances = std::move(poses[m]);
    many.drawDistance = rule.drawDistance;
    many.revision = 1;
  }
}

}  // namespace

void drawScenery(engine::SceneObject& group, const SceneryRule& rule,
                 const std::vector<ScenerySpot>& spots) {
  drawSpots(group, kind(rule.kind), rule, spots);
}

float sceneryDensity() {
  const std::string key =
      "quality." + std::to_string(engine::Device::qualityLevel()) + ".sceneryDensity";
  // The clamp means a setting can thin the authored scenery but not add to it. Quality level 2,
  // for example, reads "quality.2.sceneryDensity".
  return std::clamp(engine::Settings::getFloat(key, 1.0f), 0.0f, 1.0f);
}

void placeScenery(engine::SceneObject& root, const ShapedLand& land, const LandPlan& plan) {
  const auto& rules = sceneryRules();
  // The result runs parallel to the rules: spots[r] belongs to rules[r].
  const auto spots = layScenery(land, plan, rules, sceneryDensity(), plan.seed);
  engine::SceneObject& group = root.createChild("Scenery");
  auto solid = std::make_shared<engine::Mesh>();
  for (std::size_t r = 0; r < rules.size(); ++r) {
    // The namespace is spelled out because the new variable already hides the function of the same
    // name here.
    const Kind& kind = content::kind(rules[r].kind);
    drawSpots(group, kind, rules[r], spots[r]);
    if (!rules[r].solid || kind.solidRadius <= 0) continue;
    // Radius and height grow with the spot: a boulder at scale 2 gets a post of radius 0.9 and
    // height 1.2.
    for (const ScenerySpot& s : spots[r])
      addPost(*solid, s.position, kind.solidRadius * s.scale, kind.solidHeight * s.scale);
  }
  // Without posts there is no collider at all, so an empty mesh is not handed to the physics.
  if (!solid->indices.empty()) group.addComponent<engine::MeshCollider>().setMesh(std::move(solid));
}

}  // namespace content
