#include "content/build_list.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"

namespace content {

engine::SceneRecipe mainMenuScene() {
  return {"MainMenu", {[](engine::Scene& scene) {
            engine::SceneObject& root = canvas(scene, "Canvas");
            fullPanel(root, "Background", {0.1f, 0.14f, 0.12f, 1});
            label(root, "Title", "MAIN MENU", {0, 260}, {800, 100}, 64);
            fullPanel(root, "Loading", {0, 0, 0, 0.8f}, false);
            addLoadingWindow(root);
          }}};
}

}  // namespace content
