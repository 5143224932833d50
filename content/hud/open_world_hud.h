#pragma once

#include "engine/scene.h"
#include "gameplay/open_world_ui_manager.h"

namespace content {

// The HUD of the open world: controls, pause dialog and the loading window.
_OpenWorldUIManager& addOpenWorldHud(engine::Scene& scene, engine::SceneObject& mainCamera);

}  // namespace content
