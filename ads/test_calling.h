#pragma once

#include "engine/component.h"
#include "engine/ui.h"

// The ad test panel: a button per placement, scene shortcuts, and the label the ad components
// write their debug log into.
class TestCalling : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> DebugText;

  void MainMenu_Ads();
  void PauseMenuAds();
  void Pause_RestartAds();
  void Pause_HomeAds();
  void GameOver_HomeAds();
  void GameOver_NextAds();
  void GameOver_RestartAds();
  void FreeCash();

  void LoadTestScene();
  void LoadGameOver();
  void LoadMainMenu();
  void LoadPause();
  void ClearLog();
};
