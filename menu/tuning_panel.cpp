/*
 * Passes slider changes on to a derived class. Each handler reads its slider, hands the value to
 * applyChange and keeps a copy in its field.
 */
#include "menu/tuning_panel.h"

#include "core/selected_vehicle.h"

// Nothing here calls this; a derived class does.
void TuningPanel::loadStoredValues() {
  TuningSlots::loadStored({CenterSuspension, TyreWidth, TyreRadious, SuspensionWidth},
                          SelectedVehicle::current());
}

float TuningPanel::change(TuningSlots::Slot slot, const engine::Ref<engine::Slider>& slider) {
  const float value = TuningSlots::valueOf(slider);
  // Runs before the caller's field is updated, so an override must use `value`.
  applyChange(slot, value);
  return value;
}

void TuningPanel::CenterSuspensionFunc() {
  CenterSuspensionfloat = change(TuningSlots::kCenterSuspension, CenterSuspension);
}

void TuningPanel::TyreWidthFunc() {
  TyreWidthFloat = change(TuningSlots::kTyreWidth, TyreWidth);
}

void TuningPanel::TyreRadiousFunc() {
  TyreRadiousFloat = change(TuningSlots::kTyreRadious, TyreRadious);
}

void TuningPanel::SuspensionWidthFunc() {
  SuspensionWidthFloat = change(TuningSlots::kSuspensionWidth, SuspensionWidth);
}
