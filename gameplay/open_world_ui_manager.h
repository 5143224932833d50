#pragma once

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ui.h"

// The HUD of the open world: on-screen controls layout, pause and the buttons that leave.
// It carries the track HUD's fields so both scenes are authored alike; the result, failure,
// timer and reward fields are not driven here.
class OpenWorldUIManager : public engine::Component {
 public:
  using Object = engine::Ref<engine::SceneObject>;
  using Label = engine::Ref<engine::TextLabel>;
  using Audio = engine::Ref<engine::AudioSource>;

  static inline engine::Ref<OpenWorldUIManager> instance;

  Object LevelCompleteDialog;
  Object LevelFailedDialog;
  Object ControlsDialog;
  Object PauseDialog;
  Object Loading;
  Object LevelNextBtn;
  Object ActionCam;
  Label Coins;
  Label TotalCoins;
  Label Diamond;
  Label TotalDiamond;
  Label TimeConsume;
  Audio clicksoundaudio;
  Audio MenuMusic;
  Label Timer;
  Object LeftSteering;
  Object RightSteering;
  Object LeftAcelaration;
  Object RightAcelaration;
  Object LeftAcelarationHower;
  Object RightAcelarationHower;
  Object SteeringLeftObj;
  Object SteeringRightObj;
  Object ButtonLeftObj;
  Object ButtonRightObj;
  Object SteeringHower;
  Object LeftRightHower;
  bool levelfailedcheck = false;
  Object mainCamera;
  float time = 0;
  int timeint = 0;
  bool onetimecheckComFailed = false;

  void onStart() override;

  void Pausebtn();
  void Resumebtn();
  void Replaybtn();
  void HomeBTn();
  void LeftHandDrive();
  void RightHandDrive();
  void ButtonFuction();
  void SteeringFunction();
  void ClickSound();

 private:
  bool startLeaving();
  // Set by the first leaving button, so a second press starts no second load.
  bool leaving_ = false;
};
