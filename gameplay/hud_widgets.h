#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// The widgets and state both driving HUDs carry, so the track and the open world are authored
// alike and the controls layouts work on either. The open world drives only the controls,
// pause and leaving; the dialogs, timer and rewards are the track's.
struct HudWidgets {
  using Object = engine::Ref<engine::SceneObject>;
  using Label = engine::Ref<engine::TextLabel>;
  using Audio = engine::Ref<engine::AudioSource>;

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
  // What the back key presses, topmost first: closing the tuning panel, resuming, pausing.
  std::vector<Object> BackButtons;
  float time = 0;
  int timeint = 0;
  bool onetimecheckComFailed = false;
};
