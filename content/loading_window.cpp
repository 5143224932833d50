#include "content/loading_window.h"

#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "core/data_files.h"

namespace content {

LoadingManager& addLoadingWindow(engine::SceneObject& canvas) {
  engine::SceneObject& holder = canvas.createChild("LoadingScreen");
  stretch(holder);
  auto& manager = holder.addComponent<LoadingManager>();
  engine::SceneObject& window = fullPanel(holder, "LoadingWindow", {0.08f, 0.09f, 0.1f, 1}, false);
  label(window, "Title", "LOADING", {0, 180}, {600, 80}, 56);
  engine::Image& back = image(window, "BarBack", {0, -120}, {820, 36}, {0.2f, 0.2f, 0.2f, 1});
  engine::Image& bar = image(back.object(), "Bar", {0, 0}, {800, 24}, {0.95f, 0.6f, 0.1f, 1});
  bar.fillAmount = 0;
  engine::TextLabel& tip = label(window, "Tip", "", {0, -40}, {1000, 60}, 28);
  engine::Button& load = button(window, "LoadButton", "PLAY", {0, -230}, {260, 80});
  load.interactable = false;
  load.addListener([&manager] { manager.SwitchScene(); });
  manager.loadingBar = &bar;
  manager.LoadButton = &load;
  manager.LoadingWindow = &window;
  manager.TipText = &tip;
  manager.TipStrings = GameData::readDataLines("tips.txt");
  addLoadingPromotion(manager);
  return manager;
}

VideoCrossPromotionHandler& loadingPromotion(LoadingManager& loading) {
  return *loading.object().componentInChildren<VideoCrossPromotionHandler>(true);
}

}  // namespace content
