#include <algorithm>
#include <cmath>

#include "content/levels/course_builder.h"

// Fences along the outside of bends, in runs with gaps a vehicle that left the road drives back
// through, and steel guard rails along bridges, where there is nothing to come back from.
namespace content {

namespace {

constexpr float kFenceRun = 20.0f;
constexpr float kFenceGap = 8.0f;
constexpr float kFenceHeight = 1.0f;
constexpr float kRailHeight = 0.8f;
constexpr float kRailThickness = 0.25f;

std::vector<float> arcLengths(const std::vector<RibbonSample>& samples) {
  std::vector<float> along{0};
  for (std::size_t i = 1; i < samples.size(); ++i)
    along.push_back(along.back() + glm::length(samples[i].centre - samples[i - 1].centre));
  return along;
}

RibbonSample sampleAt(const std::vector<RibbonSample>& samples, const std::vector<float>& along,
                      float s) {
  const auto it = std::upper_bound(along.begin(), along.end(), s);
  const std::size_t i = std::clamp<std::size_t>(it - along.begin(), 1, samples.size() - 1);
  const float span = std::max(along[i] - along[i - 1], 1e-6f);
  const float t = std::clamp((s - along[i - 1]) / span, 0.0f, 1.0f);
  return {glm::mix(samples[i - 1].centre, samples[i].centre, t),
          glm::mix(samples[i - 1].yaw, samples[i].yaw, t)};
}

// The part of a centreline between two distances along it, ends included.
std::vector<RibbonSample> slice(const std::vector<RibbonSample>& samples,
                                const std::vector<float>& along, float from, float to) {
  std::vector<RibbonSample> out{sampleAt(samples, along, from)};
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (along[i] > from + 0.05f && along[i] < to - 0.05f) out.push_back(samples[i]);
  out.push_back(sampleAt(samples, along, to));
  return out;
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
    auto mesh = ribbonMesh(slice(samples, along, from, to), railShape(width, side, kFenceHeight));
    addPart([mesh](engine::SceneObject& group) { meshPiece(group, Surface::Rail, mesh); });
  }
}

void CourseBuilder::addGuardRails(const std::vector<RibbonSample>& samples, float width) {
  for (float side : {-1.0f, 1.0f}) {
    auto mesh = ribbonMesh(samples, railShape(width, side, kRailHeight));
    addPart([mesh](engine::SceneObject& group) { meshPiece(group, Surface::Rail, mesh); });
  }
}

}  // namespace content
