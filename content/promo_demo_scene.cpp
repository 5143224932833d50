#include "content/build_list.h"
#include "content/loading_window.h"
#include "content/promo_widgets.h"
#include "content/ui_kit.h"

namespace content {

// Every promotion on one screen, for trying a descriptor server out and for the scenarios that
// check the cards until the menu carries them.
engine::SceneRecipe promoDemoScene() {
  return {"PromoDemo", {[](engine::Scene& scene) {
            engine::SceneObject& root = canvas(scene, "Canvas");
            fullPanel(root, "Background", {0.1f, 0.14f, 0.12f, 1});
            label(root, "Title", "PROMOTIONS", {0, 300}, {800, 80}, 56);
            // Everything on the screen sits in one holder before the loading window, so the
            // window covers it when it opens.
            engine::SceneObject& screen = root.createChild("Screen");
            stretch(screen);
            addMoreAppsCard(screen);
            addNativeAdsCard(screen, {0, 40});
            LoadingManager& loading = addLoadingWindow(root);
            VideoCrossPromotionHandler& video = loadingPromotion(loading);
            addHomePromotion(screen, video);
            engine::Button& again = button(screen, "ReloadButton", "RELOAD", {0, -300}, {220, 60});
            again.addListener([target = engine::Ref<LoadingManager>(loading)] {
              if (target) target->LoadLevel("PromoDemo", "PromoDemo");
            });
            addFullScreenPromotion(root, video);
          }}};
}

}  // namespace content
