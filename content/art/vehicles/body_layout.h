#pragma once

#include <vector>

#include "content/art/vehicles/body_shape.h"
#include "engine/math.h"

// Where a body's panels go, worked out once from the running gear it must fit over and its
// shape: every part builder reads these heights and stations instead of its own numbers.
// Lengths are in the vehicle's body space (x right, y up, z forward).
namespace content::art {

// What the body sits on.
struct RunningGear {
  std::vector<float> axles;  // z of each axle, front first
  float wheelY = 0;          // wheel centres at rest
  float wheelRadius = 0.4f;
  float wheelWidth = 0.3f;
  float track = 1.6f;  // between the wheels' centres
  float floorY = 0;    // bottom of the solid body
};

struct Arch {
  float z = 0;
  float y = 0;
  float radius = 0.5f;
};

struct BodyLayout {
  float halfWidth = 0.7f;
  float front = 2;    // z of the nose
  float rear = -2;    // z of the tail
  float sill = 0;     // bottom of the panels
  float belt = 0.7f;  // top of the lower body, where the windows start
  float roof = 1.4f;
  float windscreen = 0.5f;  // z where the hood (or the cab's front) meets the glass
  float cabRear = -0.7f;    // z of the cab's back wall
  float bevel = 0.03f;
  float ground = -0.5f;
  float wheelRadius = 0.4f;
  float wheelWidth = 0.3f;
  float track = 1.6f;
  std::vector<Arch> arches;
  engine::Vec3 steeringWheel{-0.35f, 0.8f, 0};
  engine::Vec3 hips{-0.35f, 0.4f, -0.45f};  // where the driver sits

  float length() const { return front - rear; }
  float width() const { return 2 * halfWidth; }
  // The highest point of any wheel arch.
  float archTop() const;
};

BodyLayout layoutOf(const RunningGear& gear, const BodyShape& shape);

}  // namespace content::art
