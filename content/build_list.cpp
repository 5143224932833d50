/*
 * Gathers the scene recipes in a fixed order: launch, menu and track, then the open world built
 * from its template, vehicles and route waypoints, then the ad and promo screens.
 */
#include "content/build_list.h"

#include "content/level_scenes.h"
#include "content/levels/level_catalog.h"

namespace content {

std::vector<engine::SceneRecipe> buildList() {
  std::vector<engine::SceneRecipe> list{launchScene(), mainMenuScene(), trackScene()};
  list.push_back(
      openWorldScene({openWorldTemplate(), vehicleTemplates(), openWorldRoute().waypoints}));
  list.push_back(adsTestScene());
  for (auto& demo : adsDemoScenes()) list.push_back(std::move(demo));
  list.push_back(promoDemoScene());
  return list;
}

}  // namespace content
