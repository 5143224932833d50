#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/template.h"

// Places the chosen level course and the chosen vehicle of a track run, and holds the time
// limits of the levels.
class TrackGameController : public engine::Component {
 public:
  static inline engine::Ref<TrackGameController> instance;

  std::vector<engine::Template> Levels;
  std::vector<engine::Template> Vehicles;
  std::vector<int> LevelTime;
  engine::Ref<engine::SceneObject> CurrnetVehicle;
  // The start marker, whose transform the vehicle is placed at.
  engine::Ref<engine::SceneObject> VehiclePosition;

  void onCreated() override;

  // The time limit of the level being played; 0 when "LevelNo" names no level.
  int currentLevelTime() const;
};
