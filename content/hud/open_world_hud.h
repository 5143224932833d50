#pragma once

#include <vector>

#include "engine/scene.h"
#include "engine/template.h"
#include "gameplay/open_world_ui_manager.h"

namespace content {

// The HUD of the open world: controls, pause dialog and the loading window.
OpenWorldUIManager& addOpenWorldHud(engine::Scene& scene, engine::SceneObject& mainCamera,
                                    const std::vector<engine::Template>& vehicles);

}  // namespace content
