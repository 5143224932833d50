/*
 * Connects the open world's buttons and keys to the shared HUD helpers. Start-up restores time,
 * sound and the control layout, then publishes the instance. Pause and resume mirror each other,
 * while replay and home both pass through startLeaving before loading a scene.
 */
#include "gameplay/open_world_ui_manager.h"

#include "ads/ads_loader.h"
#include "core/back_key.h"
#include "core/scene_names.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/controls_layout.h"
#include "gameplay/hud_actions.h"

void OpenWorldUIManager::onStart() {
  engine::Time::setTimeScale(1);
  // Pausebtn mutes the master volume and startLeaving does not raise it, so a scene entered from
  // the pause dialog sets it again.
  engine::Audio::setMasterVolume(1);
  instance = this;
  ControlsLayout::restoreSounds(*this);
  ControlsLayout::restoreLayout(*this);
  if (AdsLoader::instance) AdsLoader::instance->ShowBanner_Bottom();
}

void OpenWorldUIManager::onFrame() {
  if (engine::Input::backPressed()) BackKey::pressFirstShown(BackButtons);
  HudActions::cameraKey(ControlsDialog, mainCamera);
}

// The vehicle is not frozen here: with the controls hidden it keeps rolling under physics.
void OpenWorldUIManager::Pausebtn() {
  // The ads loader may be absent, so each use is guarded and the buttons work without it.
  if (AdsLoader::instance) {
    AdsLoader::instance->PauseMenuAds();
    AdsLoader::instance->HideBanner();
  }
  ClickSound();
  HudActions::setCameraOn(mainCamera, false);
  engine::Audio::setMasterVolume(0);
  HudActions::show(PauseDialog, true);
  HudActions::show(ControlsDialog, false);
}

void OpenWorldUIManager::Resumebtn() {
  ClickSound();
  // Undoes the camera switch-off in Pausebtn; without it the view would stay off behind the
  // controls.
  HudActions::setCameraOn(mainCamera, true);
  engine::Audio::setMasterVolume(1);
  engine::Time::setTimeScale(1);
  HudActions::show(ControlsDialog, true);
  HudActions::show(PauseDialog, false);
}

bool OpenWorldUIManager::startLeaving() {
  // Nothing resets leaving_, so one instance grants a single departure, whether by replay or by
  // home.
  if (leaving_) return false;
  leaving_ = true;
  ClickSound();
  if (AdsLoader::instance) AdsLoader::instance->PauseMenuAds();
  return true;
}

void OpenWorldUIManager::Replaybtn() {
  if (startLeaving()) HudActions::leaveTo(Loading, engine::Scenes::activeSceneName());
}

void OpenWorldUIManager::HomeBTn() {
  if (startLeaving()) HudActions::leaveTo(Loading, SceneNames::kMainMenu);
}

void OpenWorldUIManager::LeftHandDrive() {
  ControlsLayout::leftHandDrive(*this);
}
void OpenWorldUIManager::RightHandDrive() {
  ControlsLayout::rightHandDrive(*this);
}
void OpenWorldUIManager::ButtonFuction() {
  ControlsLayout::arrowButtons(*this);
}
void OpenWorldUIManager::SteeringFunction() {
  ControlsLayout::steeringWheel(*this);
}

void OpenWorldUIManager::ChangeCamera() {
  ClickSound();
  HudActions::nextCamera(mainCamera);
}

void OpenWorldUIManager::ClickSound() {
  HudActions::playOnce(clicksoundaudio);
}
