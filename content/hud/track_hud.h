#pragma once

#include "engine/scene.h"
#include "gameplay/t_ui_manager.h"

namespace content {

// The HUD of a track run on its own canvas: timer, controls, the finish overlay with the star
// reveal, result and failure dialogs, pause dialog and the loading window.
_T_UIManager& addTrackHud(engine::Scene& scene, engine::SceneObject& mainCamera);

}  // namespace content
