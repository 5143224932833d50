/*
 * Turns the running gear and the shape's proportions into the heights and stations that the body
 * builders read. Heights build up from the gear's floor; stations run back from the nose as
 * fractions of the shell's length.
 */
#include "content/art/vehicles/body_layout.h"

#include <algorithm>

namespace content::art {

namespace {

// The driver's reach: the wheel sits just above the dashboard, the seat behind and below it.
constexpr float kWheelOverBelt = 0.12f;
constexpr float kWheelBehindGlass = 0.5f;
constexpr engine::Vec3 kHipsFromWheel{0, -0.45f, -0.45f};

}  // namespace

BodyLayout layoutOf(const RunningGear& gear, const BodyShape& shape) {
  BodyLayout l;
  l.halfWidth = shape.shell.x / 2;
  l.front = shape.shell.z / 2;
  l.rear = -shape.shell.z / 2;
  l.sill = gear.floorY;
  l.belt = gear.floorY + shape.shell.y;
  l.roof = l.belt + shape.cabHeight;
  l.windscreen = l.front - shape.hood * shape.shell.z;
  l.cabRear = l.windscreen - shape.cab * shape.shell.z;
  l.bevel = shape.bevel * shape.shell.y;
  l.ground = gear.wheelY - gear.wheelRadius;
  l.wheelRadius = gear.wheelRadius;
  l.wheelWidth = gear.wheelWidth;
  l.track = gear.track;
  for (float z : gear.axles)
    l.arches.push_back({z, gear.wheelY + 0.02f, gear.wheelRadius * shape.arch});
  // Negative x is the left side. A half width of 0.7 gives -0.315, and wide bodies stop at -0.35.
  const float driverSide = -std::min(0.35f, 0.45f * l.halfWidth);
  l.steeringWheel = {driverSide, l.belt + kWheelOverBelt, l.windscreen - kWheelBehindGlass};
  l.hips = l.steeringWheel + kHipsFromWheel;
  return l;
}

// Starts from the sill, so a body without arches, or with low ones, returns the sill.
float BodyLayout::archTop() const {
  float top = sill;
  for (const Arch& a : arches) top = std::max(top, a.y + a.radius);
  return top;
}

}  // namespace content::art
