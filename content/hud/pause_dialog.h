#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"

// The pause dialog of a level: resume, replay, home, the drive-side and control-type choices
// with their highlight marks, and the way into the tuning panel.
namespace content {

struct PauseDialog {
  engine::SceneObject* dialog = nullptr;
  engine::Button* resume = nullptr;
  engine::Button* replay = nullptr;
  engine::Button* home = nullptr;
  engine::Button* leftHand = nullptr;
  engine::Button* rightHand = nullptr;
  engine::Button* arrows = nullptr;
  engine::Button* wheel = nullptr;
  engine::Button* tune = nullptr;
  engine::SceneObject* leftHandMark = nullptr;
  engine::SceneObject* rightHandMark = nullptr;
  engine::SceneObject* arrowsMark = nullptr;
  engine::SceneObject* wheelMark = nullptr;
};

PauseDialog addPauseDialog(engine::SceneObject& canvas);

}  // namespace content
