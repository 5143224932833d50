#include "menu/vehicle_modification1.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "gameplay/open_world_game_controller.h"
#include "gameplay/track_game_controller.h"
#include "menu/tuning_slots.h"

namespace {
int selectedVehicle() {
  return engine::Preferences::getInt(PrefKeys::kWeaponNo);
}

engine::SceneObject* drivenVehicle() {
  if (engine::Scenes::activeSceneName() == "TrackGamePlay")
    return TrackGameController::instance ? TrackGameController::instance->CurrnetVehicle.get()
                                         : nullptr;
  return OpenWorldGameController::instance ? OpenWorldGameController::instance->CurrnetVehicle.get()
                                           : nullptr;
}

// The panel's model and the driven vehicle change together; nothing is stored.
void applyBoth(const std::vector<engine::Ref<engine::SceneObject>>& models, TuningSlots::Slot slot,
               float value) {
  TuningSlots::applyToRig(TuningSlots::model(models, selectedVehicle()), slot, value);
  TuningSlots::applyToRig(drivenVehicle(), slot, value);
}
}  // namespace

void VehicleModification1::onStart() {
  instance = this;
  if (engine::SceneObject* model = TuningSlots::model(vehicle, selectedVehicle()))
    model->setActive(true);
  TuningSlots::loadStored({CenterSuspension, TyreWidth, TyreRadious, SuspensionWidth},
                          selectedVehicle());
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
