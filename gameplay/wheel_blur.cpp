/*
 * Estimates each drawn frame how far the wheel turns and shows either the sharp or the blurred
 * meshes.
 */
#include "gameplay/wheel_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace {

void setVisible(engine::Ref<engine::MeshRenderer>& renderer, bool visible) {
  if (engine::MeshRenderer* r = renderer.get()) r->visible = visible;
}

}  // namespace

void WheelBlur::onBeforeDraw() {
  const engine::WheelCollider* collider = wheel.get();
  if (!collider) return;
  const float degreesPerFrame =
      std::abs(collider->rpm()) * 6.0f * engine::Time::unscaledFrameDuration();
  // Share of a spoke gap turned per frame: 300 rpm at 60 frames a second is 30 degrees, and with
  // six spokes 0.5, which blurs.
  const float betweenSpokes = degreesPerFrame * static_cast<float>(std::max(spokes, 1)) / 360.0f;
  if (!blurred_ && betweenSpokes > blurAbove) show(true);
  if (blurred_ && betweenSpokes < sharpBelow) show(false);
}

void WheelBlur::show(bool blurred) {
  blurred_ = blurred;
  setVisible(tyre, !blurred);
  setVisible(rim, !blurred);
  setVisible(spinningTyre, blurred);
  setVisible(spinningRim, blurred);
}
