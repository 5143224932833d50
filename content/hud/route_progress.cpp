/*
 * Each frame finds the vehicle, locates it on the route and sets the bar's fill, skipping the
 * frame when either is gone.
 */
#include "content/hud/route_progress.h"

float RouteProgress::progressAt(const engine::Vec3& position) {
  if (route.empty() || route.length() <= 0) return 0;
  route.locate(position);
  return engine::clamp01(route.along() / route.length());
}

void RouteProgress::onFrame() {
  engine::SceneObject* car = vehicle ? vehicle() : nullptr;
  if (!car || !bar) return;
  bar->fillAmount = progressAt(car->transform().position());
}
