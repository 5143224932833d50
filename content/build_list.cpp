#include "content/build_list.h"

namespace content {

std::vector<engine::SceneRecipe> buildList() {
  return {launchScene(), mainMenuScene(), promoDemoScene()};
}

}  // namespace content
