/*
 * Runs a timed level from countdown to result. onFrame counts time down until
 * onetimecheckComFailed stops it, which pause, finish and failure all set and only resume clears.
 * LevelComplete rates and pays the run at once, then leaves the result dialog to a delayed
 * WaitForLevelComplete; running out of time leads to LevelFailed instead. The leaving buttons
 * share startLeaving, and level progress is kept in preferences.
 */
#include "gameplay/t_ui_manager.h"

#include <cmath>

#include "ads/ads_loader.h"
#include "core/back_key.h"
#include "core/driven_vehicle.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/controls_layout.h"
#include "gameplay/hud_actions.h"
#include "gameplay/track_game_controller.h"
#include "uifx/bubble_fast.h"
#include "uifx/star_fx_controller.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

namespace {
constexpr float kResultDelay = 5.0f;
constexpr float kTimerWarning = 10.0f;

void addToPref(const char* key, int amount) {
  prefs::setInt(key, prefs::getInt(key) + amount);
}
}  // namespace

FinishRating T_UIManager::RateFinish(int secondsLeft, int limit) {
  return levelRules().rate(secondsLeft, limit);
}

int T_UIManager::levelLimit() const {
  // Without a controller the limit is 0.
  return TrackGameController::instance ? TrackGameController::instance->currentLevelTime() : 0;
}

void T_UIManager::onStart() {
  engine::Time::setTimeScale(1);
  engine::Audio::setMasterVolume(1);
  instance = this;
  ControlsLayout::restoreSounds(*this);
  // The countdown starts from the same limit that the rating and the time used are worked out
  // against.
  time = static_cast<float>(levelLimit());
  ControlsLayout::restoreLayout(*this);
  if (AdsLoader::instance) AdsLoader::instance->ShowBanner_Bottom();
}

void T_UIManager::onFrame() {
  if (engine::Input::backPressed()) BackKey::pressFirstShown(BackButtons);
  HudActions::cameraKey(ControlsDialog, mainCamera);
  // Back and camera keys are handled above this, so they are still polled while the clock is
  // stopped.
  if (onetimecheckComFailed) return;
  // Below the threshold this repeats each frame; setting the same colour and enabling the pulse
  // again changes nothing.
  if (time < kTimerWarning && Timer) {
    Timer->color = {1, 0, 0, 1};
    if (auto* pulse = Timer->object().component<BubbleFast>()) pulse->setEnabled(true);
  }
  // Tested before this frame's time is taken off, so failure comes on the frame after the clock
  // passes zero; exactly 0 does not fail.
  if (time < 0.0f) {
    // Keeps the following frames from calling LevelFailed again.
    onetimecheckComFailed = true;
    LevelFailed();
    return;
  }
  time -= engine::Time::frameDuration();
  // Fractions are dropped: 12.7 shows 12, and anything under one second shows 0. The finish is
  // rated by this whole number.
  timeint = static_cast<int>(std::trunc(time));
  HudActions::setText(Timer, timeint);
}

void T_UIManager::LevelComplete() {
  // A failed run cannot be finished afterwards, even if the vehicle touches the finish trigger.
  if (levelfailedcheck || levelCompleted_) return;
  levelCompleted_ = true;
  // Stops the clock, so timeint keeps the finishing time for the rating and the result dialog, and
  // the run cannot time out meanwhile.
  onetimecheckComFailed = true;
  HudActions::setFrozen(DrivenVehicle::get(), true);
  HudActions::show(ControlsDialog, false);
  HudActions::show(bgForStars, true);
  HudActions::show(ActionCam, true);
  const FinishRating rating = RateFinish(timeint, levelLimit());
  revealStars(rating.stars);
  payRating(rating);
  if (AdsLoader::instance) AdsLoader::instance->HideBanner();
  // The delay leaves the star scene in view before the result dialog covers it.
  callLater("WaitForLevelComplete", kResultDelay, [this] { WaitForLevelComplete(); });
}

void T_UIManager::revealStars(int stars) {
  // The child count is checked before child(0) is taken; without a star object the rewards are
  // still paid.
  if (!ActionCam || ActionCam->childCount() == 0) return;
  if (auto* reveal = ActionCam->child(0).component<starFxController>()) reveal->ea = stars;
}

void T_UIManager::payRating(const FinishRating& rating) {
  // The diamond display is switched on only when some were earned, while the coin text is set for
  // every finish.
  if (rating.diamonds > 0) {
    HudActions::show(Diamondobj, true);
    HudActions::setText(Diamond, rating.diamonds);
  }
  HudActions::setText(Coins, rating.coins);
  if (rating.diamonds > 0) addToPref(kDiamond, rating.diamonds);
  // Stored now rather than with the dialog, so leaving during the delay does not lose the reward.
  addToPref(kCoins, rating.coins);
}

void T_UIManager::WaitForLevelComplete() {
  // The vehicle stands still under the result dialog, so the view behind it is kept as a still
  // picture, as under the pause dialog, instead of drawing the whole level every frame.
  HudActions::setCameraOn(mainCamera, false);
  HudActions::show(ControlsDialog, false);
  HudActions::show(LevelCompleteDialog, true);
  // payRating has already run, so both totals include this run's reward.
  HudActions::setText(TotalCoins, prefs::getInt(kCoins));
  HudActions::setText(TotalDiamond, prefs::getInt(kDiamond));
  // With a limit of 120 and 45 seconds left, this shows 75.
  HudActions::setText(TimeConsume, levelLimit() - timeint);
  const int levelNo = prefs::getInt(kLevelNo);
  // Only finishing the newest unlocked level opens another: with 3 unlocked, finishing level 3
  // stores 4, while replaying level 2 changes nothing.
  if (levelNo >= prefs::getInt(kUnlockLevel)) addToPref(kUnlockLevel, 1);
  // No level follows the last one, so its next button is hidden.
  if (levelNo == levelRules().levelCount) HudActions::show(LevelNextBtn, false);
}

void T_UIManager::LevelFailed() {
  HudActions::setFrozen(DrivenVehicle::get(), true);
  // Makes LevelComplete ignore a later contact with the finish.
  levelfailedcheck = true;
  HudActions::show(ControlsDialog, false);
  HudActions::show(LevelFailedDialog, true);
  if (AdsLoader::instance) AdsLoader::instance->HideBanner();
}

void T_UIManager::Pausebtn() {
  if (AdsLoader::instance) AdsLoader::instance->PauseMenuAds();
  HudActions::setCameraOn(mainCamera, false);
  ClickSound();
  engine::Audio::setMasterVolume(0);
  HudActions::show(ControlsDialog, false);
  HudActions::show(PauseDialog, true);
  HudActions::setFrozen(DrivenVehicle::get(), true);
  // Holds the countdown while paused; the time scale is not touched here.
  onetimecheckComFailed = true;
}

void T_UIManager::Resumebtn() {
  ClickSound();
  HudActions::setCameraOn(mainCamera, true);
  engine::Audio::setMasterVolume(1);
  HudActions::show(ControlsDialog, true);
  engine::Time::setTimeScale(1);
  // Lets onFrame count on from the time left at the pause.
  onetimecheckComFailed = false;
  HudActions::setFrozen(DrivenVehicle::get(), false);
  HudActions::show(PauseDialog, false);
}

bool T_UIManager::startLeaving() {
  if (leaving_) return false;
  leaving_ = true;
  ClickSound();
  return true;
}

void T_UIManager::Replaybtn() {
  // Must stay first, so a repeated press requests neither another ad nor another load.
  if (!startLeaving()) return;
  if (AdsLoader::instance) AdsLoader::instance->MainMenu_Ads();
  HudActions::leaveTo(Loading, engine::Scenes::activeSceneName());
}

void T_UIManager::HomeBTn() {
  if (!startLeaving()) return;
  if (AdsLoader::instance) AdsLoader::instance->MainMenu_Ads();
  HudActions::leaveTo(Loading, SceneNames::kMainMenu);
}

void T_UIManager::Nextbtn() {
  if (!startLeaving()) return;
  if (AdsLoader::instance) AdsLoader::instance->GameOver_NextAds();
  // Raised before the load because the same scene is loaded again; the stored number is what moves
  // on.
  addToPref(kLevelNo, 1);
  HudActions::leaveTo(Loading, engine::Scenes::activeSceneName());
}

void T_UIManager::LeftHandDrive() {
  ControlsLayout::leftHandDrive(*this);
}
void T_UIManager::RightHandDrive() {
  ControlsLayout::rightHandDrive(*this);
}
void T_UIManager::ButtonFuction() {
  ControlsLayout::arrowButtons(*this);
}
void T_UIManager::SteeringFunction() {
  ControlsLayout::steeringWheel(*this);
}

void T_UIManager::ChangeCamera() {
  ClickSound();
  HudActions::nextCamera(mainCamera);
}

void T_UIManager::ClickSound() {
  HudActions::playOnce(clicksoundaudio);
}
