#include <memory>

#include "content/build_list.h"
#include "content/hud/track_hud.h"
#include "content/level_scenes.h"
#include "content/level_stage.h"
#include "content/levels/level_catalog.h"
#include "gameplay/track_game_controller.h"

namespace content {

engine::SceneRecipe trackScene(TrackContent content) {
  content.vehicles = withLevelController(std::move(content.vehicles));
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
           }}};
}

engine::SceneRecipe trackScene() {
  return trackScene({levelTemplates(), levelTimes(), vehicleTemplates()});
}

}  // namespace content
