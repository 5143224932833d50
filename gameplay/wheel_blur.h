#pragma once

#include "engine/component.h"
#include "engine/mesh.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"

// Swaps a wheel's tread and spokes for smeared copies once it turns so far between two drawn
// frames that they would seem to stand still or run backwards, and back when it slows.
class WheelBlur : public engine::Component {
 public:
  engine::Ref<engine::WheelCollider> wheel;
  engine::Ref<engine::MeshRenderer> tyre;
  engine::Ref<engine::MeshRenderer> rim;
  engine::Ref<engine::MeshRenderer> spinningTyre;
  engine::Ref<engine::MeshRenderer> spinningRim;
  int spokes = 6;
  // Blurred from this share of the turn between two spokes per frame; sharp again below
  // `sharpBelow` of it, so a wheel near the edge does not flicker.
  float blurAbove = 0.3f;
  float sharpBelow = 0.22f;

  bool blurred() const { return blurred_; }
  void onBeforeDraw() override;

 private:
  void show(bool blurred);
  bool blurred_ = false;
};
