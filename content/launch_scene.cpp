/*
 * Builds the launch scene: a splash canvas with background, title and subtitle, the splash
 * component on its root, and the ad rig.
 */
#include "content/ad_rig.h"
#include "content/build_list.h"
#include "content/hud/hud_text.h"
#include "content/menu_data.h"
#include "content/ui_kit.h"
#include "core/splash.h"

namespace content {

engine::SceneRecipe launchScene() {
  return {
      kLaunchScene, {[](engine::Scene& scene) {
        // The stored language is applied before any text is made. Only the subtitle has a text
        // key; the title is the same in every language.
        applyStoredLanguage();
        engine::SceneObject& root = canvas(scene, "SplashCanvas");
        fullPanel(root, "Background", {0.05f, 0.05f, 0.06f, 1});
        label(root, "Title", "OFFROAD DRIVING", {0, 40}, {1000, 120}, 84, {0.95f, 0.6f, 0.1f, 1});
        localize(label(root, "Subtitle", "mud, water and mountains", {0, -60}, {800, 50}, 32),
                 "splash.subtitle");
        root.addComponent<splash>();
        addAdRig(scene);
      }}};
}

}  // namespace content
