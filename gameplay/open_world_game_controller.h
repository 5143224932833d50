#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/template.h"

// Places the chosen vehicle of a free drive in the open world.
class OpenWorldGameController : public engine::Component {
 public:
  static inline engine::Ref<OpenWorldGameController> instance;

  std::vector<engine::Template> Vehicles;
  engine::Ref<engine::SceneObject> CurrnetVehicle;
  // The start marker, whose transform the vehicle is placed at.
  engine::Ref<engine::SceneObject> VehiclePosition;

  void onCreated() override;
};
