#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ui.h"
#include "menu/tuning_slots.h"

// Four sliders that tune the selected vehicle, each showing its stored value at start. The
// garage's and the level's panels differ only in what a change reaches.
class TuningPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> vehicle;
  engine::Ref<engine::Slider> CenterSuspension;
  engine::Ref<engine::Slider> TyreWidth;
  engine::Ref<engine::Slider> TyreRadious;
  engine::Ref<engine::Slider> SuspensionWidth;
  float CenterSuspensionfloat = 0;
  float TyreWidthFloat = 0;
  float TyreRadiousFloat = 0;
  float SuspensionWidthFloat = 0;

  void CenterSuspensionFunc();
  void TyreWidthFunc();
  void TyreRadiousFunc();
  void SuspensionWidthFunc();

 protected:
  void loadStoredValues();
  virtual void applyChange(TuningSlots::Slot slot, float value) = 0;

 private:
  float change(TuningSlots::Slot slot, const engine::Ref<engine::Slider>& slider);
};
