#pragma once

#include <functional>
#include <vector>

#include "core/scene_names.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/template.h"

// The two driving scenes, built from the content they place; the build list gives them the
// game's catalogue, tests their own small fixtures.
namespace content {

inline constexpr const char* kTrackScene = SceneNames::kTrack;
inline constexpr const char* kOpenWorldScene = SceneNames::kOpenWorld;

// Vehicle templates as the levels place them: with the level-side controller that applies the
// stored tuning and reports the finish, added where a template lacks it.
std::vector<engine::Template> withLevelController(std::vector<engine::Template> vehicles);

struct TrackContent {
  std::vector<engine::Template> levels;
  std::vector<int> times;
  std::vector<engine::Template> vehicles;
  // The route of level n (1-based), worked out when the level is played; none when unset, and
  // a vehicle then goes back to its start.
  std::function<std::vector<engine::Vec3>(int level)> route;
};
engine::SceneRecipe trackScene(TrackContent content);

struct OpenWorldContent {
  engine::Template world;
  std::vector<engine::Template> vehicles;
  std::vector<engine::Vec3> route;
};
engine::SceneRecipe openWorldScene(OpenWorldContent content);

}  // namespace content
