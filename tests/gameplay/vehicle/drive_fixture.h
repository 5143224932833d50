/*
 * Puts a vehicle on a ground in a fresh test world and drives it through the engine's input axes
 * and keys. A test calls drive() in sequence, each call holding its inputs for a stretch of
 * simulated time, and reads the body or controller between calls.
 */
#pragma once

#include <functional>

#include "content/grounds.h"
#include "content/vehicles/test_vehicle.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "tests/support/test_world.h"

// A world with a ground built by `ground` and the test vehicle placed on it.
struct DriveFixture {
  explicit DriveFixture(const std::function<void(engine::SceneObject&)>& ground,
                        engine::Vec3 start = {0, 1.0f, 0}, float heading = 0,
                        const engine::Template& vehicle = content::testVehicle(),
                        engine::RuntimeConfig config = {})
      : world(config) {
    engine::SceneObject& root = world.startWithObject("Fixture");
    // The ground is built first so that the vehicle has something to land on; the heading is a yaw
    // in degrees.
    ground(root);
    car = &engine::placeCopy(vehicle, start, engine::fromEuler(0, heading, 0));
    body = car->component<engine::RigidBody>();
    controller = car->component<OffroadCarController>();
  }
  // Inputs stay set after the call returns, so frames run directly on the world keep the last
  // ones.
  void drive(float vertical, float horizontal, float seconds, bool handBrake = false) {
    engine::Input::setAxis("Vertical", vertical);
    engine::Input::setAxis("Horizontal", horizontal);
    engine::Input::setKey(engine::Keys::kSpace, handBrake);
    world.runSeconds(seconds);
  }
  // Length of the whole velocity, so falling and sliding count as well as driving.
  float speed() const { return glm::length(body->velocity()); }
  engine::Vec3 position() const { return car->transform().position(); }

  TestWorld world;
  engine::SceneObject* car = nullptr;
  engine::RigidBody* body = nullptr;
  OffroadCarController* controller = nullptr;
};

inline void flat(engine::SceneObject& root) {
  content::flatGround(root);
}
