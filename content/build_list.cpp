#include "content/build_list.h"

namespace content {

std::vector<engine::SceneRecipe> buildList() {
  std::vector<engine::SceneRecipe> list{launchScene(), mainMenuScene(), trackScene()};
  list.push_back(adsTestScene());
  for (auto& demo : adsDemoScenes()) list.push_back(std::move(demo));
  list.push_back(promoDemoScene());
  return list;
}

}  // namespace content
