/*
 * Builds the loading window and hands its bar, button, tip and window to a LoadingManager on the
 * holder above them. loadingPromotion later searches below that same object for the promotion
 * handler.
 */
#include "content/loading_window.h"

#include "content/hud/hud_text.h"
#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "core/data_files.h"

namespace content {

LoadingManager& addLoadingWindow(engine::SceneObject& canvas) {
  engine::SceneObject& holder = canvas.createChild("LoadingScreen");
  stretch(holder);
  // The manager sits on the holder, so hiding the window alone does not switch the manager off.
  auto& manager = holder.addComponent<LoadingManager>();
  engine::SceneObject& window = fullPanel(holder, "LoadingWindow", theme::kScreen, false);
  localize(label(window, "Title", "LOADING", {0, 200}, {600, 72}, theme::kTitleSize),
           "loading.title");
  engine::SceneObject& back = box(window, "BarBack", {0, -120}, {816, 28}, theme::kTrack, 14);
  engine::Image& bar =
      *box(back, "Bar", {0, 0}, {804, 16}, theme::kPrimary, 8).component<engine::Image>();
  bar.fillAmount = 0;
  engine::TextLabel& tip =
      label(window, "Tip", "", {0, -48}, {960, 56}, theme::kButtonSize, theme::kTextSecondary);
  engine::Button& load =
      leadWithIcon(localize(button(window, "LoadButton", "PLAY", {0, -232},
                                   {264, theme::kLargeButtonHeight}, theme::Tone::Confirm),
                            "menu.play"),
                   Icon::Play);
  // The button starts locked and nothing here unlocks it; the manager receives it through
  // LoadButton.
  load.interactable = false;
  load.addListener([&manager] { manager.SwitchScene(); });
  manager.loadingBar = &bar;
  manager.LoadButton = &load;
  manager.LoadingWindow = &window;
  manager.TipText = &tip;
  // The tip label is created empty, and these lines supply its texts.
  manager.TipStrings = GameData::readDataLines("tips.txt");
  addLoadingPromotion(manager);
  return manager;
}

VideoCrossPromotionHandler& loadingPromotion(LoadingManager& loading) {
  // The result is dereferenced directly, so a handler must already exist below the manager's
  // object.
  return *loading.object().componentInChildren<VideoCrossPromotionHandler>(true);
}

}  // namespace content
