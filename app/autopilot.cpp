#include "app/autopilot.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How hard the driver is willing to brake and how far ahead it looks for slow stretches.
constexpr float kBraking = 3.5f;       // m/s^2
constexpr float kBrakeHorizon = 90;    // m
constexpr float kSpeedGain = 0.35f;    // throttle per m/s of speed error
constexpr float kStopGap = 0.6f;       // how close to a hold point counts as there
constexpr float kCreepSpeed = 1.2f;    // m/s for the last metres to a hold point
constexpr float kStuckSpeed = 0.5f;    // m/s: slower than this while wanting to go is stuck
constexpr float kStuckAfter = 2.0f;    // s
constexpr float kReverseFor = 1.5f;    // s of backing out
constexpr float kRiseSettled = 0.05f;  // m/s: the lift has stopped moving
constexpr float kSettleFor = 0.4f;     // s
constexpr float kCornering = 4.5f;     // m/s^2 of sideways grip the driver relies on

// Heading change between two legs seen from above, radians.
float angleBetweenFlat(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec2 p{a.x, a.z};
  const engine::Vec2 q{b.x, b.z};
  const float lengths = glm::length(p) * glm::length(q);
  if (lengths < 1e-6f) return 0;
  return std::acos(std::clamp(glm::dot(p, q) / lengths, -1.0f, 1.0f));
}

}  // namespace

void Autopilot::follow(const content::Route& route) {
  route_ = route;
  tracker_ = RouteTracker(route_.waypoints);
  route_.speedLimits.resize(arc().size(), 0);
  route_.holdRise.resize(arc().size(), 0);
  limitCorners();
  nextHold_ = 0;
  mode_ = Mode::Driving;
  modeTime_ = slowFor_ = lastSteer_ = 0;
}

void Autopilot::relocate() {
  tracker_.forget();
  relocated_ = true;
  mode_ = Mode::Driving;
  modeTime_ = slowFor_ = 0;
}

void Autopilot::startLap() {
  tracker_.restart();
  nextHold_ = 0;
}

void Autopilot::limitCorners() {
  // However the route was authored, no corner is taken faster than the tyres would hold it.
  for (std::size_t i = 1; i + 1 < arc().size(); ++i) {
    const engine::Vec3 in = route_.waypoints[i] - route_.waypoints[i - 1];
    const engine::Vec3 out = route_.waypoints[i + 1] - route_.waypoints[i];
    const float turn = angleBetweenFlat(in, out);
    if (turn < 1e-3f) continue;
    const float radius = 0.5f * (glm::length(in) + glm::length(out)) / turn;
    const float safe = std::sqrt(kCornering * radius);
    for (std::size_t k : {i - 1, i})
      if (route_.speedLimits[k] <= 0 || route_.speedLimits[k] > safe) route_.speedLimits[k] = safe;
  }
}

engine::Vec3 Autopilot::pointAt(float s) const {
  if (s >= arc().back()) {
    const engine::Vec3 end = route_.waypoints.back();
    const engine::Vec3 dir = glm::normalize(end - route_.waypoints[arc().size() - 2]);
    return end + dir * (s - arc().back());
  }
  const auto it = std::upper_bound(arc().begin(), arc().end(), s);
  const std::size_t i =
      static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - arc().begin(), 1)) - 1;
  const float span = arc()[i + 1] - arc()[i];
  const float t = span > 0 ? (s - arc()[i]) / span : 0;
  return route_.waypoints[i] + (route_.waypoints[i + 1] - route_.waypoints[i]) * t;
}

float Autopilot::targetSpeed(float topSpeed) const {
  const std::vector<float>& arc = this->arc();
  const float along = tracker_.along();
  const std::size_t leg = tracker_.leg();
  float wanted = topSpeed;
  if (route_.speedLimits[leg] > 0) wanted = std::min(wanted, route_.speedLimits[leg]);
  for (std::size_t k = leg + 1; k + 1 < arc.size() && arc[k] - along < kBrakeHorizon; ++k) {
    const float gap = std::max(arc[k] - along, 0.0f);
    if (route_.speedLimits[k] > 0)
      wanted = std::min(
          wanted, std::sqrt(route_.speedLimits[k] * route_.speedLimits[k] + 2 * kBraking * gap));
  }
  if (nextHold_ < arc.size()) {
    const float gap = arc[nextHold_] - along;
    if (gap < kBrakeHorizon)
      wanted =
          std::min(wanted, std::max(std::sqrt(2 * kBraking * std::max(gap, 0.0f)), kCreepSpeed));
  }
  return wanted;
}

float Autopilot::steer(const Vehicle& vehicle, float speed) const {
  const float lookahead = std::clamp(4.0f + 0.55f * speed, 5.0f, 16.0f);
  const engine::Vec3 target = pointAt(tracker_.along() + lookahead);
  const engine::Vec3 local = glm::inverse(vehicle.rotation) * (target - vehicle.position);
  const float distance = std::max(std::hypot(local.x, local.z), 0.1f);
  if (local.z <= 0) return local.x >= 0 ? 1.0f : -1.0f;
  const float alpha = std::atan2(local.x, local.z);
  const float angle = std::atan(2 * vehicle.wheelBase * std::sin(alpha) / distance);
  return std::clamp(angle * engine::kRadToDeg / vehicle.steeringAngle, -1.0f, 1.0f);
}

Autopilot::Controls Autopilot::drive(const Vehicle& vehicle, float dt) {
  if (arc().size() < 2) return {};
  tracker_.locate(vehicle.position);
  if (std::exchange(relocated_, false)) {
    nextHold_ = 0;
    while (nextHold_ < arc().size() && arc()[nextHold_] < tracker_.along() - kStopGap) ++nextHold_;
  }
  if (tracker_.along() >= length() - kStopGap) {
    if (!route_.loop) return {0, 0, true};  // the end of the road: stop there
    startLap();
  }
  while (nextHold_ < arc().size() && route_.holdRise[nextHold_] <= 0) ++nextHold_;
  modeTime_ += dt;
  if (mode_ == Mode::Holding) return hold(vehicle, dt);
  if (mode_ == Mode::Reversing) return unstick();
  const float forwardSpeed = glm::dot(vehicle.velocity, vehicle.rotation * engine::kForward);
  if (nextHold_ < arc().size() && arc()[nextHold_] - tracker_.along() < kStopGap) {
    mode_ = Mode::Holding;
    modeTime_ = 0;
    holdBase_ = vehicle.position.y;
    settled_ = 0;
    return hold(vehicle, dt);
  }
  const float wanted = targetSpeed(vehicle.topSpeed);
  Controls c;
  c.horizontal = steer(vehicle, std::max(forwardSpeed, 0.0f));
  lastSteer_ = c.horizontal;
  const float error = wanted - forwardSpeed;
  c.vertical = std::clamp(kSpeedGain * error + wanted / vehicle.topSpeed, -1.0f, 1.0f);
  if (error < -0.5f) c.vertical = std::clamp(kSpeedGain * error, -1.0f, 0.0f);
  if (stuck(forwardSpeed, wanted, dt)) {
    mode_ = Mode::Reversing;
    modeTime_ = 0;
    return unstick();
  }
  return c;
}

Autopilot::Controls Autopilot::hold(const Vehicle& vehicle, float dt) {
  // Wait until the platform has carried the vehicle up and come to rest at the top. The
  // height the vehicle stopped at may be off by a bounce, so only half the rise is asked for.
  Controls c;
  c.handBrake = true;
  const bool risen = vehicle.position.y - holdBase_ >= 0.5f * route_.holdRise[nextHold_];
  settled_ = risen && std::abs(vehicle.velocity.y) < kRiseSettled ? settled_ + dt : 0.0f;
  if (settled_ >= kSettleFor) {
    ++nextHold_;
    mode_ = Mode::Driving;
    modeTime_ = 0;
    c.handBrake = false;
  }
  return c;
}

Autopilot::Controls Autopilot::unstick() {
  Controls c;
  c.vertical = -1;
  c.horizontal = -lastSteer_;
  if (modeTime_ >= kReverseFor) {
    mode_ = Mode::Driving;
    modeTime_ = 0;
    slowFor_ = 0;
  }
  return c;
}

bool Autopilot::stuck(float forwardSpeed, float wanted, float dt) {
  slowFor_ = (wanted > 2 * kStuckSpeed && forwardSpeed < kStuckSpeed) ? slowFor_ + dt : 0.0f;
  return slowFor_ > kStuckAfter;
}
