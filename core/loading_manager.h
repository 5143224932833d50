#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/scenes.h"
#include "engine/ui.h"

// The loading screen of a scene that can leave itself: loads the next scene in the background
// and lets it in when the player presses the load button.
class LoadingManager : public engine::Component {
 public:
  static inline engine::Ref<LoadingManager> instance;

  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Button> LoadButton;
  engine::Ref<engine::SceneObject> LoadingWindow;
  // What the loading window shows while the next scene loads (a promoted game); may be empty.
  std::function<void()> onLoadStarted;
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
