/*
 * Reads a vehicle's four tuning values from preferences and copies a complete set onto its rig.
 */
#include "gameplay/stored_tuning.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

namespace {
float stored(const char* name, int vehicleIndex) {
  return engine::Preferences::getFloat(PrefKeys::tuningKey(name, vehicleIndex));
}
}  // namespace

std::optional<StoredTuning> StoredTuning::read(int vehicleIndex) {
  // The values must stay in the struct's field order; as all are floats, a swap would still
  // compile.
  const StoredTuning t{stored(PrefKeys::kCenterSuspension, vehicleIndex),
                       stored(PrefKeys::kTyreWidth, vehicleIndex),
                       stored(PrefKeys::kTyreRadious, vehicleIndex),
                       stored(PrefKeys::kSuspensionWidth, vehicleIndex)};
  if (t.centerHeight == 0.0f || t.wheelsWidth == 0.0f || t.wheelsRadius == 0.0f ||
      t.suspensionWidth == 0.0f)
    return std::nullopt;
  return t;
}

void StoredTuning::applyTo(SuspensionOffroadCar& rig) const {
  // The calls below take no arguments, so the fields have to hold the new values first.
  rig.CenterHeight = centerHeight;
  rig.WheelsWidth = wheelsWidth;
  rig.WheelsRadius = wheelsRadius;
  rig.SuspensionWidth = suspensionWidth;
  rig.centersuspensionchange();
  rig.TyreWidthChange();
  rig.DoSuspensionWidthChange();
}
