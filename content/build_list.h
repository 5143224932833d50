#pragma once

#include <vector>

#include "core/scene_names.h"
#include "engine/scene.h"

namespace content {

inline constexpr const char* kLaunchScene = SceneNames::kSplash;
// The ad demonstration's own opening screen, which goes on to its "Main Menu".
inline constexpr const char* kAdsSplashScene = "AdsSplash";

// The scenes of the game, the launch scene first.
std::vector<engine::SceneRecipe> buildList();

engine::SceneRecipe launchScene();
engine::SceneRecipe mainMenuScene();
engine::SceneRecipe trackScene();
// The ad test panel "Test" and the ad demonstration screens; no game scene leads to them.
engine::SceneRecipe adsTestScene();
std::vector<engine::SceneRecipe> adsDemoScenes();
engine::SceneRecipe promoDemoScene();

}  // namespace content
