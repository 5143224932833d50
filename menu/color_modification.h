#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/material.h"

// One paint panel of the garage: a swatch press paints the vehicle on show and is remembered
// per panel.
class ColorModification : public engine::Component {
 public:
  // Entry 0 is the unpainted finish of swatch 0; with an entry per vehicle, swatch 0 restores
  // the finish of the vehicle on show.
  std::vector<engine::Color> CarOriginalColors;
  std::vector<engine::Color> CarStandardColor;
  std::vector<std::shared_ptr<engine::Material>> VehiclesColorChange;
  std::vector<engine::Ref<engine::SceneObject>> ColorHower;
  std::int32_t colorfuncint = 0;

  void onStart() override;
  void ColorSwitch(int i);

 private:
  void markSwatch(engine::SceneObject* swatch);
};
