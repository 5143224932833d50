#include "menu/vehicle_modification.h"

#include "core/pref_keys.h"
#include "core/selected_vehicle.h"
#include "engine/preferences.h"
#include "menu/tuning_slots.h"

namespace {
// Stores the value for the vehicle on show and applies it to that vehicle's model.
void storeAndApply(const std::vector<engine::Ref<engine::SceneObject>>& models,
                   TuningSlots::Slot slot, float value) {
  const int n = SelectedVehicle::current();
  engine::Preferences::setFloat(PrefKeys::tuningKey(TuningSlots::kSlots[slot].key, n), value);
  TuningSlots::applyToRig(TuningSlots::model(models, n), slot, value);
}
}  // namespace

void VehicleModification::onStart() {
  instance = this;
  TuningSlots::loadStored({CenterSuspension, TyreWidth, TyreRadious, SuspensionWidth},
                          SelectedVehicle::current());
}

void VehicleModification::CenterSuspensionFunc() {
  CenterSuspensionfloat = TuningSlots::valueOf(CenterSuspension);
  storeAndApply(vehicle, TuningSlots::kCenterSuspension, CenterSuspensionfloat);
}

void VehicleModification::TyreWidthFunc() {
  TyreWidthFloat = TuningSlots::valueOf(TyreWidth);
  storeAndApply(vehicle, TuningSlots::kTyreWidth, TyreWidthFloat);
}

void VehicleModification::TyreRadiousFunc() {
  TyreRadiousFloat = TuningSlots::valueOf(TyreRadious);
  storeAndApply(vehicle, TuningSlots::kTyreRadious, TyreRadiousFloat);
}

void VehicleModification::SuspensionWidthFunc() {
  SuspensionWidthFloat = TuningSlots::valueOf(SuspensionWidth);
  storeAndApply(vehicle, TuningSlots::kSuspensionWidth, SuspensionWidthFloat);
}
