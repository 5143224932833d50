#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/template.h"
#include "gameplay/t_ui_manager.h"

namespace content {

// The HUD of a track run on its own canvas: timer, controls, the finish overlay with the star
// reveal, result and failure dialogs, pause dialog and the loading window.
T_UIManager& addTrackHud(engine::Scene& scene, engine::SceneObject& mainCamera,
                         const std::vector<engine::Template>& vehicles);

}  // namespace content
