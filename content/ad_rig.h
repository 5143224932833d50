#pragma once

#include "engine/scene.h"

namespace content {

// The object that carries the whole ad layer: identifiers, orchestrator, the four network
// adapters, the reward payout, analytics and the reminder notifications. The first one placed
// survives every scene load; later ones remove themselves. `debugPanel` sends the ad log to a test
// panel in the scene.
engine::SceneObject& addAdRig(engine::Scene& scene, bool debugPanel = false);

}  // namespace content
