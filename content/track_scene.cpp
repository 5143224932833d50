#include "content/build_list.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"

namespace content {

// A stand-in for the track levels: a canvas and the loading window, so a level can be
// entered and left through the loading screen.
engine::SceneRecipe trackScene() {
  return {"TrackGamePlay", {[](engine::Scene& scene) {
            engine::SceneObject& root = canvas(scene, "Canvas");
            fullPanel(root, "Background", {0.12f, 0.1f, 0.08f, 1});
            label(root, "Title", "TRACK", {0, 0}, {800, 100}, 64);
            addLoadingWindow(root);
          }}};
}

}  // namespace content
