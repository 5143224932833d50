#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ui.h"

// The garage's tuning panel: four sliders that tune the vehicle on show and store every change
// for that vehicle.
class VehicleModification : public engine::Component {
 public:
  static inline engine::Ref<VehicleModification> instance;

  std::vector<engine::Ref<engine::SceneObject>> vehicle;
  engine::Ref<engine::Slider> CenterSuspension;
  engine::Ref<engine::Slider> TyreWidth;
  engine::Ref<engine::Slider> TyreRadious;
  engine::Ref<engine::Slider> SuspensionWidth;
  float CenterSuspensionfloat = 0;
  float TyreWidthFloat = 0;
  float TyreRadiousFloat = 0;
  float SuspensionWidthFloat = 0;

  void onStart() override;

  void CenterSuspensionFunc();
  void TyreWidthFunc();
  void TyreRadiousFunc();
  void SuspensionWidthFunc();
};
