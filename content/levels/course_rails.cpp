#include <algorithm>
#include <cmath>

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/course_builder.h"
#include "content/levels/ground_looks.h"

// Fences along the outside of bends, in runs with gaps a vehicle that left the road drives back
// through, and steel guard rails along bridges, where there is nothing to come back from.
namespace content {

namespace {

constexpr float kFenceRun = 20.0f;
constexpr float kFenceGap = 8.0f;
constexpr float kFenceHeight = 1.0f;
constexpr float kRailHeight = 0.8f;
constexpr float kRailThickness = 0.25f;
constexpr float kPostSpacing = 2.5f;

// The part of a centreline between two distances along it, ends included.
std::vector<RibbonSample> slice(const std::vector<RibbonSample>& samples,
                                const std::vector<float>& along, float from, float to) {
  std::vector<RibbonSample> out{sampleAt(samples, along, from)};
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (along[i] > from + 0.05f && along[i] < to - 0.05f) out.push_back(samples[i]);
  out.push_back(sampleAt(samples, along, to));
  return out;
}

// Points along a line `offset` to the side of the samples, every `spacing` metres or so.
std::vector<engine::Vec3> postsAlong(const std::vector<RibbonSample>& samples, float offset,
                                     float spacing) {
  const auto along = arcLengths(samples);
  const int gaps = std::max(1, static_cast<int>(std::round(along.back() / spacing)));
  std::vector<engine::Vec3> posts;
  for (int k = 0; k <= gaps; ++k) {
    const RibbonSample s =
        sampleAt(samples, along, along.back() * static_cast<float>(k) / static_cast<float>(gaps));
    posts.push_back(s.centre + rightOf(s.yaw) * offset);
  }
  return posts;
}

RibbonShape railShape(float width, float side, float height) {
  RibbonShape shape;
  shape.width = kRailThickness;
  shape.offset = side * (width * 0.5f + kRailThickness * 0.5f);
  shape.top = height;
  shape.thickness = height + 0.3f;
  return shape;
}

}  // namespace

void CourseBuilder::addFences(const std::vector<RibbonSample>& samples, float width, float side) {
  if (samples.size() < 2) return;
  const auto along = arcLengths(samples);
  // Runs and gaps keep their rhythm along the whole course, whatever the pieces.
  const float start = plan_.length - along.back();
  const float pitch = kFenceRun + kFenceGap;
  for (float run = std::floor(start / pitch) * pitch; run < plan_.length; run += pitch) {
    const float from = std::max(run, start) - start;
    const float to = std::min(run + kFenceRun, plan_.length) - start;
    if (to - from < 3.0f) continue;
    const auto stretch = slice(samples, along, from, to);
    auto solid = ribbonMesh(stretch, railShape(width, side, kFenceHeight));
    const auto posts =
        postsAlong(stretch, side * (width * 0.5f + kRailThickness * 0.5f), kPostSpacing);
    auto seen = art::lazyMesh("Fence", [posts] { return art::woodFence(posts); });
    addPart([=](engine::SceneObject& group) {
      deckPiece(group, Surface::Rail, solid, seen).component<engine::MeshRenderer>()->material =
          paintedMaterial(false);
    });
  }
}

void CourseBuilder::addGuardRails(const std::vector<RibbonSample>& samples, float width) {
  for (float side : {-1.0f, 1.0f}) {
    auto solid = ribbonMesh(samples, railShape(width, side, kRailHeight));
    const auto posts = postsAlong(samples, side * (width * 0.5f + kRailThickness * 0.5f), 2.0f);
    std::vector<engine::Vec3> towards;
    for (std::size_t i = 0; i < posts.size(); ++i) {
      const engine::Vec3 ahead =
          posts[std::min(i + 1, posts.size() - 1)] - posts[i > 0 ? i - 1 : 0];
      towards.push_back(glm::cross(ahead, engine::kUp) * side);
    }
    auto seen =
        art::lazyMesh("GuardRail", [posts, towards] { return art::guardRail(posts, towards); });
    addPart([=](engine::SceneObject& group) {
      deckPiece(group, Surface::Rail, solid, seen).component<engine::MeshRenderer>()->material =
          paintedMaterial(true);
    });
  }
}

}  // namespace content
