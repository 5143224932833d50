#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"

// The on-screen driving controls of a level: a steering group and a pedal group for each side
// of the screen, each steering group with arrow buttons and a steering wheel, and the pause
// button. The HUD shows one side's steering and the other side's pedals.
namespace content {

struct DrivingControls {
  engine::SceneObject* dialog = nullptr;
  engine::SceneObject* leftSteering = nullptr;
  engine::SceneObject* rightSteering = nullptr;
  engine::SceneObject* leftPedals = nullptr;
  engine::SceneObject* rightPedals = nullptr;
  engine::SceneObject* leftArrows = nullptr;
  engine::SceneObject* rightArrows = nullptr;
  engine::SceneObject* leftWheel = nullptr;
  engine::SceneObject* rightWheel = nullptr;
  engine::Button* pause = nullptr;
};

DrivingControls addDrivingControls(engine::SceneObject& canvas);

}  // namespace content
