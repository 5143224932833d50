#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ui.h"

// The in-level tuning panel: the same four sliders tune the panel's own model of the selected
// vehicle and the vehicle being driven, without storing anything.
class VehicleModification1 : public engine::Component {
 public:
  static inline engine::Ref<VehicleModification1> instance;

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
