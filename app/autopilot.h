#pragma once

#include <vector>

#include "content/levels/level_catalog.h"
#include "engine/math.h"
#include "gameplay/route_tracker.h"

// Drives a vehicle along a route the way a player would: it looks ahead along the road,
// steers towards a point there, keeps to the speeds the road allows, brakes in time for
// slow stretches, stops and waits where the route holds (lifts) and backs out when stuck.
class Autopilot {
 public:
  // What the driver sees of the vehicle and knows about it.
  struct Vehicle {
    engine::Vec3 position{0, 0, 0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 velocity{0, 0, 0};
    float wheelBase = 2.6f;    // m
    float steeringAngle = 30;  // degrees at full lock
    float topSpeed = 25;       // m/s
  };
  // What the driver does with the controls.
  struct Controls {
    float horizontal = 0;
    float vertical = 0;
    bool handBrake = false;
  };
  enum class Mode { Driving, Holding, Reversing };

  // Starts over on a route (copied); an empty route leaves the controls at rest.
  void follow(const content::Route& route);
  Controls drive(const Vehicle& vehicle, float dt);
  // The vehicle was moved (put back on the road): find it on the whole route again, and wait
  // only at the holds still ahead of it.
  void relocate();

  Mode mode() const { return mode_; }
  // Distance driven along the route, m, and the route's length.
  float progress() const { return tracker_.along(); }
  float length() const { return tracker_.length(); }

 private:
  void limitCorners();
  void startLap();
  // Metres along the route to each waypoint.
  const std::vector<float>& arc() const { return tracker_.distances(); }
  engine::Vec3 pointAt(float s) const;
  float targetSpeed(float topSpeed) const;
  float steer(const Vehicle& vehicle, float speed) const;
  Controls hold(const Vehicle& vehicle, float dt);
  Controls unstick();
  bool stuck(float forwardSpeed, float wanted, float dt);

  content::Route route_;
  RouteTracker tracker_;
  bool relocated_ = false;
  Mode mode_ = Mode::Driving;
  std::size_t nextHold_ = 0;
  float holdBase_ = 0;
  float settled_ = 0;
  float modeTime_ = 0;
  float slowFor_ = 0;
  float lastSteer_ = 0;
};
