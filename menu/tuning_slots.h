#pragma once

#include <array>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "gameplay/vehicle/suspension_offroad_car.h"

// The four tuning sliders of both tuning panels: which key stores each, which rig field it
// sets and which rig operation re-applies it.
namespace TuningSlots {

enum Slot { kCenterSuspension, kTyreWidth, kTyreRadious, kSuspensionWidth };

struct SlotInfo {
  const char* key;
  float SuspensionOffroadCar::*field;
  void (SuspensionOffroadCar::*apply)();
};

inline constexpr std::array<SlotInfo, 4> kSlots{{
    {"CenterSuspension", &SuspensionOffroadCar::CenterHeight,
     &SuspensionOffroadCar::centersuspensionchange},
    {"TyreWidth", &SuspensionOffroadCar::WheelsWidth, &SuspensionOffroadCar::TyreWidthChange},
    {"TyreRadious", &SuspensionOffroadCar::WheelsRadius, &SuspensionOffroadCar::TyreWidthChange},
    {"SuspensionWidth", &SuspensionOffroadCar::SuspensionWidth,
     &SuspensionOffroadCar::DoSuspensionWidthChange},
}};

// Sets the slot's field on the rig of `vehicle` and re-applies it; a vehicle without a rig is
// left alone.
void applyToRig(engine::SceneObject* vehicle, Slot slot, float value);
// Entry `index` of a panel's model list, or nothing outside it.
engine::SceneObject* model(const std::vector<engine::Ref<engine::SceneObject>>& models, int index);
// A slider's value, 0 when the panel has no such slider.
float valueOf(const engine::Ref<engine::Slider>& slider);
// Assigns the stored value of every slot for `vehicleIndex` to its slider, in slot order; the
// sliders' own listeners run for each value that changes.
void loadStored(const std::array<engine::Ref<engine::Slider>, 4>& sliders, int vehicleIndex);

}  // namespace TuningSlots
