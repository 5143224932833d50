#pragma once

#include <cstddef>
#include <vector>

#include "engine/math.h"

// A vehicle's place along a route of waypoints. Each look-up searches a few legs around the one
// found last, so a course that passes near itself never makes the place jump; only when the
// vehicle is far from those legs is the whole route searched again.
class RouteTracker {
 public:
  RouteTracker() = default;
  explicit RouteTracker(std::vector<engine::Vec3> waypoints);

  // Fewer than two waypoints: there is no route to be on.
  bool empty() const { return arc_.size() < 2; }
  float length() const { return arc_.empty() ? 0 : arc_.back(); }

  // Finds the point of the route nearest `position` and returns how far `position` is from it.
  float locate(const engine::Vec3& position);
  // Metres along the route to the point found last, and the leg it lies on.
  float along() const { return along_; }
  std::size_t leg() const { return leg_; }
  // Metres along the route to each waypoint.
  const std::vector<float>& distances() const { return arc_; }
  // Back to the start, for another lap of a round tour.
  void restart();
  // The vehicle was moved: the next look-up searches the whole route.
  void forget() { located_ = false; }

  engine::Vec3 pointAt(float along) const;
  // The unit direction of the leg under `along`.
  engine::Vec3 directionAt(float along) const;

 private:
  float nearestOn(const engine::Vec3& position, std::size_t first, std::size_t last);
  std::size_t legAt(float along) const;

  std::vector<engine::Vec3> points_;
  std::vector<float> arc_;  // metres along the route to each waypoint
  std::size_t leg_ = 0;
  float along_ = 0;
  bool located_ = false;
};
