#include "menu/vehicle_modification1.h"

#include "core/driven_vehicle.h"
#include "core/selected_vehicle.h"
#include "menu/tuning_slots.h"

namespace {
// The panel's model and the driven vehicle change together; nothing is stored.
void applyBoth(const std::vector<engine::Ref<engine::SceneObject>>& models, TuningSlots::Slot slot,
               float value) {
  TuningSlots::applyToRig(TuningSlots::model(models, SelectedVehicle::current()), slot, value);
  TuningSlots::applyToRig(DrivenVehicle::get(), slot, value);
}
}  // namespace

void VehicleModification1::onStart() {
  instance = this;
  if (engine::SceneObject* model = TuningSlots::model(vehicle, SelectedVehicle::current()))
    model->setActive(true);
  TuningSlots::loadStored({CenterSuspension, TyreWidth, TyreRadious, SuspensionWidth},
                          SelectedVehicle::current());
}

void VehicleModification1::CenterSuspensionFunc() {
  CenterSuspensionfloat = TuningSlots::valueOf(CenterSuspension);
  applyBoth(vehicle, TuningSlots::kCenterSuspension, CenterSuspensionfloat);
}

void VehicleModification1::TyreWidthFunc() {
  TyreWidthFloat = TuningSlots::valueOf(TyreWidth);
  applyBoth(vehicle, TuningSlots::kTyreWidth, TyreWidthFloat);
}

void VehicleModification1::TyreRadiousFunc() {
  TyreRadiousFloat = TuningSlots::valueOf(TyreRadious);
  applyBoth(vehicle, TuningSlots::kTyreRadious, TyreRadiousFloat);
}

void VehicleModification1::SuspensionWidthFunc() {
  SuspensionWidthFloat = TuningSlots::valueOf(SuspensionWidth);
  applyBoth(vehicle, TuningSlots::kSuspensionWidth, SuspensionWidthFloat);
}
