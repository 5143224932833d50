/*
 * Assembles the track scene as a list of build steps that share one TrackContent: sun and camera,
 * then the HUD, the game controller and the vehicle recovery. The HUD step looks up the main
 * camera, so it has to follow the step that adds it.
 */
#include <memory>

#include "content/build_list.h"
#include "content/hud/track_hud.h"
#include "content/level_scenes.h"
#include "content/level_stage.h"
#include "content/levels/level_catalog.h"
#include "content/levels/surfaces.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "gameplay/track_game_controller.h"

namespace content {

engine::SceneRecipe trackScene(TrackContent content) {
  content.vehicles = withLevelController(std::move(content.vehicles));
  // The steps are stored in the recipe and run after this function has returned, so each holds a
  // share of the content instead of a reference to the parameter.
  auto shared = std::make_shared<TrackContent>(std::move(content));
  return {kTrackScene,
          {[](engine::Scene& scene) {
             addSun(scene);
             addMainCamera(scene);
           },
           [shared](engine::Scene& scene) {
             addTrackHud(scene, mainCameraOf(scene), shared->vehicles);
           },
           [shared](engine::Scene& scene) {
             auto& controller =
                 scene.createObject("GameController").addComponent<TrackGameController>();
             controller.Levels = shared->levels;
             controller.LevelTime = shared->times;
             controller.Vehicles = shared->vehicles;
           },
           [shared](engine::Scene& scene) {
             const int level = engine::Preferences::getInt(PrefKeys::kLevelNo);
             // Levels count from 1: with 20 times, 1 to 20 are known, while 0 or 21 gives recovery
             // an empty route.
             const bool known = level >= 1 && level <= static_cast<int>(shared->times.size());
             addVehicleRecovery(
                 scene, known && shared->route ? shared->route(level) : std::vector<engine::Vec3>{},
                 surfaceName(Surface::Grass));
           }}};
}

engine::SceneRecipe trackScene() {
  return trackScene({levelTemplates(), levelTimes(), vehicleTemplates(),
                     [](int level) { return levelRoute(level).waypoints; }});
}

}  // namespace content
