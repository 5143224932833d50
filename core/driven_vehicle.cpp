/*
 * Keeps one engine::Ref in a function-local static, which set replaces and get reads.
 */
#include "core/driven_vehicle.h"

namespace {
engine::Ref<engine::SceneObject>& placed() {
  static engine::Ref<engine::SceneObject> vehicle;
  return vehicle;
}
}  // namespace

void DrivenVehicle::set(engine::SceneObject* vehicle) {
  placed() = vehicle;
}

engine::SceneObject* DrivenVehicle::get() {
  return placed().get();
}
