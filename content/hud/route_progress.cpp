#include "content/hud/route_progress.h"

#include <algorithm>

namespace {
constexpr std::size_t kLegsBehind = 1;
constexpr std::size_t kLegsAhead = 3;

// Where on the leg from a to b (0 to 1) the point nearest p lies, measured on the ground.
float along(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& p) {
  const engine::Vec2 ab{b.x - a.x, b.z - a.z}, ap{p.x - a.x, p.z - a.z};
  const float length2 = glm::dot(ab, ab);
  return length2 > 0 ? engine::clamp01(glm::dot(ap, ab) / length2) : 0.0f;
}

float groundDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2{b.x - a.x, b.z - a.z});
}
}  // namespace

float RouteProgress::progressAt(const engine::Vec3& position) {
  if (waypoints.size() < 2) return 0;
  const std::size_t legs = waypoints.size() - 1;
  const std::size_t first = leg_ > kLegsBehind ? leg_ - kLegsBehind : 0;
  const std::size_t last = std::min(legs - 1, leg_ + kLegsAhead);
  float nearest = 1e30f;
  for (std::size_t i = first; i <= last; ++i) {
    const float t = along(waypoints[i], waypoints[i + 1], position);
    const engine::Vec3 point = glm::mix(waypoints[i], waypoints[i + 1], t);
    const float d = groundDistance(point, position);
    if (d < nearest) {
      nearest = d;
      leg_ = i;
    }
  }
  float total = 0, done = 0;
  for (std::size_t i = 0; i < legs; ++i) {
    const float length = groundDistance(waypoints[i], waypoints[i + 1]);
    if (i < leg_) done += length;
    if (i == leg_) done += length * along(waypoints[i], waypoints[i + 1], position);
    total += length;
  }
  return total > 0 ? done / total : 0;
}

void RouteProgress::onFrame() {
  engine::SceneObject* car = vehicle ? vehicle() : nullptr;
  if (!car || !bar) return;
  bar->fillAmount = progressAt(car->transform().position());
}
