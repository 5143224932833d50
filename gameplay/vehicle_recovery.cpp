/*
 * Watches the driven vehicle every frame and decides when it may be put back. A new vehicle resets
 * all tracking; after that its tilt, its lack of movement and its place on the route are followed
 * while its body is free. Falling out of the land leads straight to putBack, while the other cases
 * only open canRecover, which both the button and the key depend on.
 */
#include "gameplay/vehicle_recovery.h"

#include <cmath>

#include "core/driven_vehicle.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/recovery_pose.h"

namespace {
// A vehicle whose middle is this far under the land's surface has gone through it.
constexpr float kBelowGround = 2;
// Throttle or reverse beyond this is the player asking the vehicle to move.
constexpr float kAsking = 0.1f;

// The first heightfield with a matching name wins. With none, fallen reports false for every
// position.
engine::HeightfieldCollider* findLand(const std::string& name) {
  for (engine::SceneObject* root : engine::Scenes::rootObjects())
    for (auto* land : root->componentsInChildren<engine::HeightfieldCollider>())
      if (land->name() == name) return land;
  return nullptr;
}
}  // namespace

void VehicleRecovery::onCreated() {
  instance = this;
  route_ = RouteTracker(Route);
}

void VehicleRecovery::onStart() {
  showButton(false);
}

// Progress starts at zero, so a vehicle that has not yet come near the route goes back to the
// route's beginning.
void VehicleRecovery::follow(engine::SceneObject& vehicle) {
  vehicle_ = &vehicle;
  ground_ = findLand(GroundName);
  route_ = RouteTracker(Route);
  passed_ = 0;
  start_ = vehicle.transform().position();
  startDirection_ = vehicle.transform().forward();
  stuckAnchor_ = start_;
  upsetFor_ = askedFor_ = 0;
}

void VehicleRecovery::onFrame() {
  engine::SceneObject* vehicle = DrivenVehicle::get();
  if (!vehicle) {
    free_ = false;
    showButton(false);
    return;
  }
  if (vehicle != vehicle_.get()) follow(*vehicle);
  const auto* body = vehicle->component<engine::RigidBody>();
  free_ = body && !body->isKinematic();
  if (!free_) {
    // Paused or finished: nothing to recover from, and the wait starts over afterwards.
    upsetFor_ = askedFor_ = 0;
    stuckAnchor_ = vehicle->transform().position();
  } else if (fallen(vehicle->transform().position())) {
    putBack(*vehicle, "it fell out of the land");
  } else {
    watch(*vehicle, engine::Time::frameDuration());
    if (engine::Input::keyDown(kRecoverKey) && buttonReachable()) Recover();
  }
  // Comes last, so a recovery made in this frame hides the button at once.
  showButton(canRecover());
}

void VehicleRecovery::watch(engine::SceneObject& vehicle, float dt) {
  const engine::Transform& t = vehicle.transform();
  const engine::Vec3 position = t.position();
  // Beyond RouteReach the last value stands, so a vehicle far off course returns to where it left
  // the route.
  if (!route_.empty() && route_.locate(position) <= RouteReach) passed_ = route_.along();
  // The up axis's y is the cosine of the tilt, so a smaller value means a steeper lean. At 65
  // degrees the limit is about 0.42; lying on its side gives about 0.
  const bool tilted = t.up().y < std::cos(UpsetAngle * engine::kDegToRad);
  upsetFor_ = tilted ? upsetFor_ + dt : 0.0f;
  // Measures the straight distance from the anchor, so rocking to and fro within a metre still
  // counts as stuck. Letting go of the throttle pauses the count without clearing it.
  if (glm::length(position - stuckAnchor_) >= StuckDistance) {
    stuckAnchor_ = position;
    askedFor_ = 0;
  } else if (std::abs(engine::Input::axis("Vertical")) > kAsking) {
    askedFor_ += dt;
  }
}

bool VehicleRecovery::fallen(const engine::Vec3& position) const {
  if (!ground_) return false;
  const engine::Vec3 local = ground_->transform().inverseTransformPoint(position);
  // Samples sit at the cell corners, so there is one cell fewer than columns: 101 columns of 2 m
  // span 200 m.
  const float width = static_cast<float>(ground_->columns() - 1) * ground_->cellSize();
  const float depth = static_cast<float>(ground_->rows() - 1) * ground_->cellSize();
  if (local.x < 0 || local.z < 0 || local.x > width || local.z > depth) return true;
  return local.y < ground_->heightAt(local.x, local.z) - kBelowGround;
}

bool VehicleRecovery::canRecover() const {
  return free_ && (upsetFor_ >= UpsetSeconds || askedFor_ >= StuckSeconds);
}

// Checks again for itself, so a call at the wrong moment does nothing.
void VehicleRecovery::Recover() {
  if (canRecover() && vehicle_)
    putBack(*vehicle_, upsetFor_ >= UpsetSeconds ? "it lay on its side" : "it was stuck");
}

void VehicleRecovery::putBack(engine::SceneObject& vehicle, const char* why) {
  const bool onRoute = !route_.empty();
  const engine::Vec3 point = onRoute ? route_.pointAt(passed_) : start_;
  const engine::Vec3 direction = onRoute ? route_.directionAt(passed_) : startDirection_;
  const RecoveryPose pose = RecoveryPose::onGround(vehicle, point, direction);
  vehicle.transform().setPositionAndRotation(pose.position, pose.rotation);
  // Without this the vehicle would carry its falling or rolling speed into the new pose.
  if (auto* body = vehicle.component<engine::RigidBody>()) {
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }
  upsetFor_ = askedFor_ = 0;
  stuckAnchor_ = pose.position;
  engine::Log::info("Vehicle put back on the route at " +
                    std::to_string(static_cast<int>(passed_)) + " m: " + why);
}

// Looks at the button's holder, not at the button, whose own flag only tells whether a recovery
// applies.
bool VehicleRecovery::buttonReachable() const {
  const engine::SceneObject* holder = RecoverButton ? RecoverButton->parent() : nullptr;
  return !holder || holder->activeInHierarchy();
}

void VehicleRecovery::showButton(bool shown) {
  if (RecoverButton && RecoverButton->activeSelf() != shown) RecoverButton->setActive(shown);
}
