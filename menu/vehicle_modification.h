#pragma once

#include "menu/tuning_panel.h"

// The garage's tuning panel: tunes the vehicle on show and stores every change for that
// vehicle.
class VehicleModification : public TuningPanel {
 public:
  static inline engine::Ref<VehicleModification> instance;

  void onStart() override;

 protected:
  void applyChange(TuningSlots::Slot slot, float value) override;
};
