/*
 * Turns waypoints into running distances and projects positions onto the legs between them. locate
 * stores the nearest leg and distance in leg_ and along_, which narrow its next search; pointAt
 * and directionAt use legAt to go from a distance back to a leg.
 */
#include "gameplay/route_tracker.h"

#include <algorithm>

namespace {
// With leg_ at 10, locate first tries legs 9 to 17.
constexpr std::size_t kLegsBehind = 1;
constexpr std::size_t kLegsAhead = 7;
// Farther than this from the legs near the last place, the vehicle is looked for everywhere.
constexpr float kLostDistance = 15;

// How far p is from the leg from a to b, and where on it (0 to 1) the nearest point lies.
float distanceToLeg(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b, float& t) {
  const engine::Vec3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // A leg of almost no length gets t = 0, which avoids dividing by zero when waypoints coincide.
  t = length2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

RouteTracker::RouteTracker(std::vector<engine::Vec3> waypoints) : points_(std::move(waypoints)) {
  // Legs of 3 and 4 metres give 0, 3, 7.
  arc_.assign(points_.size(), 0);
  for (std::size_t i = 1; i < points_.size(); ++i)
    arc_[i] = arc_[i - 1] + glm::length(points_[i] - points_[i - 1]);
}

float RouteTracker::nearestOn(const engine::Vec3& position, std::size_t first, std::size_t last) {
  float nearest = 1e30f;
  for (std::size_t i = first; i <= last; ++i) {
    float t = 0;
    const float d = distanceToLeg(position, points_[i], points_[i + 1], t);
    // On a tie the earlier leg wins.
    if (d < nearest) {
      nearest = d;
      leg_ = i;
      along_ = arc_[i] + t * (arc_[i + 1] - arc_[i]);
    }
  }
  return nearest;
}

float RouteTracker::locate(const engine::Vec3& position) {
  if (empty()) return 1e30f;
  // Legs number one fewer than waypoints. The empty check must come first, or this unsigned
  // subtraction would wrap.
  const std::size_t lastLeg = arc_.size() - 2;
  if (located_) {
    // Compared before subtracting, since leg_ is unsigned.
    const std::size_t first = leg_ > kLegsBehind ? leg_ - kLegsBehind : 0;
    const float d = nearestOn(position, first, std::min(lastLeg, leg_ + kLegsAhead));
    if (d <= kLostDistance) return d;
  }
  located_ = true;
  return nearestOn(position, 0, lastLeg);
}

void RouteTracker::restart() {
  // located_ is left alone, so a tracker already located searches from the first legs next.
  leg_ = 0;
  along_ = 0;
}

std::size_t RouteTracker::legAt(float along) const {
  // With distances 0, 3, 7, a value of 3 gives leg 1. Negative values give leg 0, and 7 or more is
  // held to leg 1. The route must not be empty.
  const auto it = std::upper_bound(arc_.begin(), arc_.end(), along);
  const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - arc_.begin(), 1)) - 1;
  return std::min(index, arc_.size() - 2);
}

engine::Vec3 RouteTracker::pointAt(float along) const {
  if (empty()) return points_.empty() ? engine::Vec3{0, 0, 0} : points_.front();
  const std::size_t i = legAt(along);
  const float span = arc_[i + 1] - arc_[i];
  const float t = span > 0 ? engine::clamp01((along - arc_[i]) / span) : 0.0f;
  return glm::mix(points_[i], points_[i + 1], t);
}

engine::Vec3 RouteTracker::directionAt(float along) const {
  if (empty()) return engine::kForward;
  const std::size_t i = legAt(along);
  const engine::Vec3 leg = points_[i + 1] - points_[i];
  const float length = glm::length(leg);
  return length > 1e-6f ? leg / length : engine::kForward;
}
