/*
 * Gathers a vehicle's state from its transform, rigid body, wheel colliders and audio, and the
 * scene's main camera, into one JSON object. Floats are rounded on the way in, and a missing part
 * gives a zero or a null, so the same keys are present in every dump.
 */
#include "app/vehicle_telemetry.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/wheel_collider.h"
#include "gameplay/offroad_camera_controller.h"
#include "gameplay/vehicle/car_audio.h"

namespace {

// Rounded so a dump reads at a glance and stays the same in the last bits.
double rounded(float value, double step = 0.001) {
  // With the default step 1.23456 becomes 1235 steps, so 1.235. A value like -0.0004 rounds to
  // -0.0, which adding 0.0 turns into plain 0.
  return std::round(static_cast<double>(value) / step) * step + 0.0;  // no "-0"
}

engine::Json vector(const engine::Vec3& v) {
  engine::Json out = engine::Json::array();
  out.push(rounded(v.x)).push(rounded(v.y)).push(rounded(v.z));
  return out;
}

// Degrees clockwise from +z seen from above, 0 to under 360: 0 faces +z, 90 faces +x.
double heading(const engine::Transform& t) {
  const engine::Vec3 forward = t.forward();
  // Passing x before z puts 0 at +z. Rounding comes before the wrap: -0.004 becomes 0, where
  // wrapping first would give 359.996 and round to 360. A true -90 becomes 270.
  const double degrees = rounded(std::atan2(forward.x, forward.z) * engine::kRadToDeg, 0.01);
  return degrees < 0 ? degrees + 360 : degrees;
}

engine::Json wheel(const engine::WheelCollider& collider) {
  engine::Json out = engine::Json::object();
  out.set("rpm", rounded(collider.rpm(), 0.1));
  engine::WheelHit hit;
  // A hit without an object counts as no surface, so name() is never called on null.
  const bool grounded = collider.groundHit(hit) && hit.object();
  out.set("surface", grounded ? engine::Json(hit.object()->name()) : engine::Json(nullptr));
  return out;
}

const char* cameraName(const OffroadCameraController& camera) {
  // The flag wins over camType, whatever that holds.
  if (camera.CustomCamera) return "Follow";
  switch (camera.camType) {
    case CamType::Free:
      return "Free";
    case CamType::Rotating:
      return "Rotating";
    case CamType::Point1:
      return "Point1";
    case CamType::Point2:
      return "Point2";
    case CamType::Point3:
      return "Point3";
  }
  return "Free";
}

engine::Json cameraType() {
  engine::SceneObject* camera = engine::findWithTag("MainCamera");
  auto* controller = camera ? camera->component<OffroadCameraController>() : nullptr;
  // The null pointer becomes a JSON null, so a missing or disabled controller is told apart from a
  // camera named "Free".
  if (!controller || !controller->isActiveAndEnabled()) return nullptr;
  return cameraName(*controller);
}

}  // namespace

float vehicleSpeedKmh(const engine::SceneObject& vehicle) {
  const auto* body = vehicle.component<engine::RigidBody>();
  // Metres per second to km/h: 10 gives 36. The length takes in all three axes, so a falling
  // vehicle has speed too.
  return body ? glm::length(body->velocity()) * 3.6f : 0.0f;
}

engine::Json vehicleTelemetry(engine::SceneObject& vehicle) {
  const engine::Transform& t = vehicle.transform();
  engine::Json wheels = engine::Json::array();
  int onGround = 0;
  for (const engine::WheelCollider* collider :
       vehicle.componentsInChildren<engine::WheelCollider>()) {
    wheels.push(wheel(*collider));
    // Asks the collider separately from the hit behind `surface`, so the count need not equal the
    // number of named surfaces.
    if (collider->isGrounded()) ++onGround;
  }
  const auto* audio = vehicle.componentInChildren<CarAudio>();
  engine::Json out = engine::Json::object();
  out.set("speed", rounded(vehicleSpeedKmh(vehicle), 0.01));
  out.set("position", vector(t.position()));
  out.set("heading", heading(t));
  out.set("up", vector(t.up()));
  out.set("wheelsOnGround", onGround);
  out.set("wheels", wheels);
  out.set("enginePitch", audio ? rounded(audio->enginePitch()) : 0.0);
  out.set("camera", cameraType());
  return out;
}
