/*
 * Sends each change to two rigs, the selected model's and the driven vehicle's, after start-up has
 * made that model active and loaded the stored values.
 */
#include "menu/vehicle_modification1.h"

#include "core/driven_vehicle.h"
#include "core/selected_vehicle.h"

void VehicleModification1::onStart() {
  instance = this;
  if (engine::SceneObject* model = TuningSlots::model(vehicle, SelectedVehicle::current()))
    model->setActive(true);
  loadStoredValues();
}

void VehicleModification1::applyChange(TuningSlots::Slot slot, float value) {
  TuningSlots::applyToRig(TuningSlots::model(vehicle, SelectedVehicle::current()), slot, value);
  TuningSlots::applyToRig(DrivenVehicle::get(), slot, value);
}
