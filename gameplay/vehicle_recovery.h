#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "gameplay/route_tracker.h"

// Puts the driven vehicle back on its route when it cannot go on. One that has fallen below the
// land or out of it goes back at once. One that lies upside down or on its side, or that has not
// moved a metre in five seconds of the player asking it to, may be put back when the player asks
// (the recover button, the R key, a gamepad button). It goes back to the last point of the route
// it passed, facing along the route, at rest; the clock is left alone.
class VehicleRecovery : public engine::Component {
 public:
  static inline engine::Ref<VehicleRecovery> instance;
  static constexpr int kRecoverKey = 'r';

  // The route's waypoints, start to finish; without a route the vehicle goes back to its start.
  std::vector<engine::Vec3> Route;
  // The heightfield the course's land is: below or beyond it the vehicle has fallen.
  std::string GroundName = "Grass";
  // Shown only while a recovery applies.
  engine::Ref<engine::SceneObject> RecoverButton;
  // How near the route a vehicle must be for the route point beside it to count as passed, m.
  float RouteReach = 12;
  // Tilted further than this from upright, degrees, a vehicle is on its side.
  float UpsetAngle = 65;
  float UpsetSeconds = 1;
  // Asking for this long without moving StuckDistance metres is being stuck.
  float StuckSeconds = 5;
  float StuckDistance = 1;

  void onCreated() override;
  void onStart() override;
  void onFrame() override;

  // The vehicle is upside down, on its side or stuck, and free to move (not paused or finished).
  bool canRecover() const;
  // Puts the vehicle back when a recovery applies; does nothing otherwise.
  void Recover();

 private:
  void follow(engine::SceneObject& vehicle);
  void watch(engine::SceneObject& vehicle, float dt);
  bool fallen(const engine::Vec3& position) const;
  void putBack(engine::SceneObject& vehicle, const char* why);
  void showButton(bool shown);
  // The key does what the button does, and nothing while the HUD hides the controls that hold
  // the button (a pause dialog over the open world, whose vehicle is not held still).
  bool buttonReachable() const;

  engine::Ref<engine::SceneObject> vehicle_;
  engine::Ref<engine::HeightfieldCollider> ground_;
  RouteTracker route_;
  float passed_ = 0;  // metres along the route to the last point passed
  engine::Vec3 start_{0, 0, 0};
  engine::Vec3 startDirection_ = engine::kForward;
  bool free_ = false;  // the vehicle's body is not held still
  float upsetFor_ = 0;
  engine::Vec3 stuckAnchor_{0, 0, 0};
  float askedFor_ = 0;
};
