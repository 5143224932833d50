#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/scene_object.h"

// Keeps the garage's viewpoints framing the vehicle on show in the space the interface leaves
// it: left of the vehicle's panel, and above the paint or tuning strip while one is open. The
// viewpoints are authored for a vehicle of `kFramedReach`; a longer one pulls them back.
class GarageFraming : public engine::Component {
 public:
  // How far the authored viewpoints' vehicle reaches from the turntable's middle.
  static constexpr float kFramedReach = 2.4f;

  struct Shown {
    engine::Ref<engine::SceneObject> model;
    float reach = kFramedReach;
  };
  // The vehicles on show, one active at a time.
  std::vector<Shown> shown;
  // The strips that cover the lower screen when open.
  std::vector<engine::Ref<engine::SceneObject>> strips;
  // Where the viewpoints look, and each viewpoint's place as authored, in the same order.
  engine::Vec3 target{0, 0, 0};
  std::vector<engine::Vec3> authored;

  void onFrame() override;
  // Frames the vehicle on show at once, without easing there.
  void settle();

 private:
  float pullBack_ = 1.0f;
  float raise_ = 0.0f;

  float wantedPullBack(bool stripOpen) const;
  bool anyStripOpen() const;
  void place();
};
