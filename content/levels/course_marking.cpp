#include <cmath>

#include "content/art/mesh_data.h"
#include "content/levels/course_builder.h"

// Chevron signs on the outside of bends and pennants along the route.
namespace content {

namespace {

constexpr float kChevronEvery = 12.0f;
constexpr float kChevronOut = 1.8f;  // beyond the road's edge
constexpr float kFlagEvery = 40.0f;
constexpr float kFlagOut = 1.0f;
// No pennants on the start pad or by the finish gate.
constexpr float kFlagFreeStart = 40.0f;
constexpr float kFlagFreeEnd = 50.0f;

engine::Mat4 standing(const engine::Vec3& at, float yaw) {
  return art::place(at, engine::angleAxis(yaw, engine::kUp));
}

}  // namespace

void CourseBuilder::addChevrons(const std::vector<RibbonSample>& samples, bool turningRight) {
  const std::vector<float> along = arcLengths(samples);
  const float side = turningRight ? -1.0f : 1.0f;
  const float out = spec_.width * 0.5f + kChevronOut;
  auto& signs = turningRight ? plan_.markers.chevronsRight : plan_.markers.chevronsLeft;
  for (float s = kChevronEvery * 0.5f; s < along.back(); s += kChevronEvery) {
    const RibbonSample at = sampleAt(samples, along, s);
    // Turned to face the drivers coming into the bend.
    signs.push_back(standing(at.centre + rightOf(at.yaw) * (side * out), at.yaw + 180.0f));
  }
}

void CourseBuilder::addFlags() {
  float along = 0;
  float next = kFlagFreeStart;
  float side = 1;
  for (const auto& road : plan_.land.roads)
    for (std::size_t i = 1; i < road.size(); ++i) {
      const engine::Vec3 step = road[i].point - road[i - 1].point;
      along += glm::length(step);
      if (along < next || along > plan_.length - kFlagFreeEnd) continue;
      next = along + kFlagEvery;
      const float yaw = std::atan2(step.x, step.z) * engine::kRadToDeg;
      const engine::Vec3 at =
          road[i].point + rightOf(yaw) * (side * (road[i].halfWidth + kFlagOut));
      plan_.markers.flags.push_back(standing(at, yaw));
      side = -side;
    }
}

}  // namespace content
