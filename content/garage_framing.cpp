#include "content/garage_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace {

// Turned this far right, the camera puts the vehicle left of the panel beside it.
constexpr float kSideways = 10.0f;
// Tilted this far up, the camera sets the vehicle between the wallet and the bottom bar; this
// far down with a strip open, it lifts the vehicle above the strip.
constexpr float kViewTilt = -4.0f;
constexpr float kStripTilt = 5.0f;
// A strip leaves less room, so the camera backs off this much more.
constexpr float kStripPullBack = 1.3f;
// How quickly the framing follows a change, per second.
constexpr float kEasing = 4.0f;

float eased(float current, float wanted) {
  const float step = 1.0f - std::exp(-kEasing * engine::Time::unscaledFrameDuration());
  return current + (wanted - current) * step;
}

}  // namespace

bool GarageFraming::anyStripOpen() const {
  return std::any_of(strips.begin(), strips.end(),
                     [](const auto& strip) { return strip && strip->activeInHierarchy(); });
}

float GarageFraming::wantedPullBack(bool stripOpen) const {
  float reach = kFramedReach;
  for (const Shown& vehicle : shown)
    if (vehicle.model && vehicle.model->activeSelf()) reach = vehicle.reach;
  const float size = std::max(reach / kFramedReach, 0.85f);
  return stripOpen ? size * kStripPullBack : size;
}

void GarageFraming::onFrame() {
  const bool stripOpen = anyStripOpen();
  pullBack_ = eased(pullBack_, wantedPullBack(stripOpen));
  raise_ = eased(raise_, stripOpen ? 1.0f : 0.0f);
  place();
}

void GarageFraming::settle() {
  const bool stripOpen = anyStripOpen();
  pullBack_ = wantedPullBack(stripOpen);
  raise_ = stripOpen ? 1.0f : 0.0f;
  place();
}

void GarageFraming::place() {
  const engine::Quat aside =
      engine::angleAxis(kSideways, engine::kUp) *
      engine::angleAxis(glm::mix(kViewTilt, kStripTilt, raise_), engine::kRight);
  const std::size_t count = std::min(authored.size(), object().childCount());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Transform& viewpoint = object().child(i).transform();
    const engine::Vec3 position = target + (authored[i] - target) * pullBack_;
    viewpoint.setPositionAndRotation(position, engine::lookRotation(target - position) * aside);
  }
}
