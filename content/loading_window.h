#pragma once

#include "core/loading_manager.h"
#include "engine/scene_object.h"

namespace content {

// The loading window every scene that can leave itself carries: bar, tip, load button.
LoadingManager& addLoadingWindow(engine::SceneObject& canvas);

}  // namespace content
