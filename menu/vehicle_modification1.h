#pragma once

#include "menu/tuning_panel.h"

// The in-level tuning panel: tunes the panel's own model of the selected vehicle and the
// vehicle being driven together, without storing anything.
class VehicleModification1 : public TuningPanel {
 public:
  static inline engine::Ref<VehicleModification1> instance;

  void onStart() override;

 protected:
  void applyChange(TuningSlots::Slot slot, float value) override;
};
