#pragma once

#include "engine/component.h"
#include "gameplay/hud_widgets.h"

// The HUD of the open world: on-screen controls layout, pause and the buttons that leave.
class OpenWorldUIManager : public engine::Component, public HudWidgets {
 public:
  static inline engine::Ref<OpenWorldUIManager> instance;

  void onStart() override;
  void onFrame() override;

  void Pausebtn();
  void Resumebtn();
  void Replaybtn();
  void HomeBTn();
  void LeftHandDrive();
  void RightHandDrive();
  void ButtonFuction();
  void SteeringFunction();
  void ClickSound();
  void ChangeCamera();

 private:
  bool startLeaving();
  // Set by the first leaving button, so a second press starts no second load.
  bool leaving_ = false;
};
