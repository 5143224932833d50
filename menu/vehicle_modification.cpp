/*
 * Stores each change under the selected vehicle's key before applying it to that vehicle's model,
 * so the value is kept even when the index has no model.
 */
#include "menu/vehicle_modification.h"

#include "core/pref_keys.h"
#include "core/selected_vehicle.h"
#include "engine/preferences.h"

void VehicleModification::onStart() {
  instance = this;
  loadStoredValues();
}

void VehicleModification::applyChange(TuningSlots::Slot slot, float value) {
  const int n = SelectedVehicle::current();
  engine::Preferences::setFloat(PrefKeys::tuningKey(TuningSlots::kSlots[slot].key, n), value);
  TuningSlots::applyToRig(TuningSlots::model(vehicle, n), slot, value);
}
