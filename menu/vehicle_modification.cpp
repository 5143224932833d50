#include "menu/vehicle_modification.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "menu/menu_manager.h"
#include "menu/tuning_slots.h"

namespace {
int vehicleOnShow() {
  return Menu_Manager::instance ? Menu_Manager::instance->GunCounter : 0;
}

// Stores the value for the vehicle on show and applies it to that vehicle's model.
void storeAndApply(const std::vector<engine::Ref<engine::SceneObject>>& models,
                   TuningSlots::Slot slot, float value) {
  const int n = vehicleOnShow();
  engine::Preferences::setFloat(PrefKeys::tuningKey(TuningSlots::kSlots[slot].key, n), value);
  TuningSlots::applyToRig(TuningSlots::model(models, n), slot, value);
}
}  // namespace

void VehicleModification::onStart() {
  instance = this;
  TuningSlots::loadStored({CenterSuspension, TyreWidth, TyreRadious, SuspensionWidth},
                          vehicleOnShow());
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
