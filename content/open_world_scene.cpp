/*
 * Describes the open world as five build steps: light and camera, world, HUD, game controller and
 * vehicle recovery. The HUD step looks up the main camera, so the first step must run before it.
 */
#include <memory>

#include "content/hud/open_world_hud.h"
#include "content/level_scenes.h"
#include "content/level_stage.h"
#include "engine/template.h"
#include "gameplay/open_world_game_controller.h"

namespace content {

engine::SceneRecipe openWorldScene(OpenWorldContent content) {
  content.vehicles = withLevelController(std::move(content.vehicles));
  // The steps run after this function has returned, so they share ownership of the content instead
  // of referring to a local.
  auto shared = std::make_shared<OpenWorldContent>(std::move(content));
  return {
      kOpenWorldScene,
      {[](engine::Scene& scene) {
         addSun(scene);
         addMainCamera(scene);
       },
       [shared](engine::Scene& scene) {
         engine::placeCopyIn(scene, shared->world, shared->world.position, shared->world.rotation);
       },
       [shared](engine::Scene& scene) {
         addOpenWorldHud(scene, mainCameraOf(scene), shared->vehicles);
       },
       [shared](engine::Scene& scene) {
         scene.createObject("GameController").addComponent<OpenWorldGameController>().Vehicles =
             shared->vehicles;
       },
       [shared](engine::Scene& scene) { addVehicleRecovery(scene, shared->route, "Terrain"); }}};
}

}  // namespace content
