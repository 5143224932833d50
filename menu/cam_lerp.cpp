/*
 * Moves the camera a little each frame toward the child of `parent` that `num` picks. The step
 * handlers only change `num` and reset `t`; the movement itself happens in onFrame.
 */
#include "menu/cam_lerp.h"

#include <algorithm>

#include "engine/time.h"

void CamLerp::onStart() {
  instance = this;
}

int CamLerp::viewpointCount() const {
  return parent ? static_cast<int>(parent->childCount()) : 0;
}

void CamLerp::onFrame() {
  // A zero travel time means arriving at once rather than dividing by zero.
  t = time2reach > 0 ? t + engine::Time::frameDuration() / time2reach : 1.0f;
  // With no viewpoints, or `num` out of range, the camera stays put.
  if (num < 0 || num >= viewpointCount()) return;
  const engine::Transform& target = parent->child(static_cast<std::size_t>(num)).transform();
  const float fraction = engine::clamp01(t);
  // Each step starts from the current pose, so at `t` 0.5 half of the remaining distance goes in
  // one frame.
  transform().setPosition(engine::slerp(transform().position(), target.position(), fraction));
  transform().setRotation(engine::slerp(transform().rotation(), target.rotation(), fraction));
}

void CamLerp::OnNext() {
  t = 0;
  num = std::max(0, std::min(num + 1, viewpointCount() - 1));
}

void CamLerp::OnPrevious() {
  t = 0;
  num = std::max(num - 1, 0);
}

engine::Transform* CamLerp::GetNextPosition() {
  const int count = viewpointCount();
  if (count == 0) return nullptr;
  // Wraps the last viewpoint back to the first.
  if (num >= count - 1) num = 0;
  t = 0;
  return &parent->child(static_cast<std::size_t>(num)).transform();
}
