#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/scenes.h"
#include "engine/ui.h"

class VideoCrossPromotionHandler;

// The loading screen of a scene that can leave itself: loads the next scene in the background
// and lets it in when the player presses the load button.
class LoadingManager : public engine::Component {
 public:
  static inline engine::Ref<LoadingManager> instance;

  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Button> LoadButton;
  engine::Ref<engine::SceneObject> LoadingWindow;
  // Shows a promoted game on the loading window while the next scene loads; may be empty.
  engine::Ref<VideoCrossPromotionHandler> promotionHandler;
  std::vector<std::string> TipStrings;
  engine::Ref<engine::TextLabel> TipText;
  std::string unloadSceneName;
  std::string loadingSceneName;
  std::shared_ptr<engine::SceneLoad> operation;

  void onCreated() override;

  void LoadLevel(const std::string& LoadSceneName, const std::string& UnloadSceneName);
  void SwitchScene();
  void CancelOperation();

 private:
  engine::Task LoadAsync(std::string sceneName);
  void ShowRandomTip();
};
