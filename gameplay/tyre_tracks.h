#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/mesh.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"
#include "gameplay/ground_kind.h"

// Tracks the wheels leave in soft ground (mud, grass, dirt trails), fading away after a while.
// Footprints are noted as the wheels roll; the track's triangles are only laid out when a frame
// is drawn, in a mesh of their own drawn where the ground is, not moving with the vehicle.
class TyreTracks : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WheelCollider>> wheels;
  float width = 0.28f;        // m across a track
  float spacing = 0.3f;       // m between footprints
  float lifetime = 14.0f;     // seconds a track takes to fade
  std::size_t longest = 120;  // footprints kept per wheel

  // The object that draws the tracks, made when the component starts.
  engine::SceneObject* trackObject() const { return tracks_.get(); }
  std::size_t footprintCount() const;

  void onStart() override;
  void onFrame() override;
  void onBeforeDraw() override;
  void onDestroyed() override;

 private:
  struct Footprint {
    engine::Vec3 at;
    engine::Vec3 normal;
    engine::Vec3 across;
    engine::Color tint;
    double time;
    bool startsTrack;
  };
  struct Trail {
    std::deque<Footprint> prints;
    bool onGround = false;
    engine::Vec3 lastAt{0, 0, 0};  // where the last footprint was left, though it has faded
    GroundUnderWheel ground;
  };
  void follow(engine::WheelCollider& wheel, Trail& trail, double now);
  void layOut(double now);

  std::vector<Trail> trails_;
  engine::Ref<engine::SceneObject> tracks_;
  std::shared_ptr<engine::Mesh> mesh_;
};
