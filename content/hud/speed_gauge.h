#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// The HUD's speedometer: a dial whose needle sweeps from `startAngle` at rest to `endAngle` at
// `fullScale` km/h, and the speed in whole km/h beside it, read every frame from the drive
// controller of the vehicle `vehicle` finds.
class SpeedGauge : public engine::Component {
 public:
  std::function<engine::SceneObject*()> vehicle;
  engine::Ref<engine::SceneObject> needle;
  engine::Ref<engine::TextLabel> reading;
  float fullScale = 120;
  float startAngle = 120;  // degrees about the screen's normal, counter-clockwise
  float endAngle = -120;

  void onFrame() override;
  // The needle's angle for a speed in km/h; speeds past the scale pin it at the end.
  float needleAngle(float kmh) const;
};
