/*
 * Brings the main menu to life from stored preferences and keeps it current while it runs. onStart
 * first fills in first-run values, then derives sound, level marks, quality and control highlights
 * from them. onFrame polls the back key and redraws the balances, so handlers elsewhere need only
 * write the preference.
 */
#include "menu/menu_manager.h"

#include <optional>

#include "ads/ads_loader.h"
#include "core/back_key.h"
#include "core/pref_keys.h"
#include "core/selected_vehicle.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "engine/toast.h"
#include "menu/menu_widgets.h"
#include "uifx/rotate_ui_object.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

void Menu_Manager::onCreated() {
  instance = this;
  // The callback holds a Ref rather than a bare `this`, and reports no vehicle once that Ref is
  // empty.
  SelectedVehicle::showWith([menu = engine::Ref<Menu_Manager>(this)] {
    return menu ? std::optional<int>(menu->GunCounter) : std::nullopt;
  });
  callLater("LoadingOff", 2.0f, [this] { LoadingOff(); });
}

void Menu_Manager::onStart() {
  engine::Time::setTimeScale(1);
  engine::Audio::setMasterVolume(1);
  clicksoundaudio = object().component<engine::AudioSource>();
  // Must come before the reads below: on a first run it writes the unlock level and quality they
  // use.
  StartFunctionCall();
  restoreSettings();
  const int unlockLevel = prefs::getInt(kUnlockLevel);
  markCurrentLevel(unlockLevel);
  // Preselects the marked level, so the next button has a valid level even before a level button
  // is pressed.
  number = MenuWidgets::levelToMark(unlockLevel, static_cast<int>(LevelBtn.size()));
  MenuWidgets::show(LevelSelectionPanel, false);
  const char* owned[] = {"GunObj2", "GunObj3", "GunObj4"};
  // The keys start at the second vehicle: i = 0 reads "GunObj2" and hides InfoPanel[1].
  for (std::size_t i = 0; i < 3; ++i)
    if (prefs::getInt(owned[i]) == 1 && i + 1 < InfoPanel.size())
      MenuWidgets::show(InfoPanel[i + 1], false);
  MenuWidgets::show(MenuWidgets::at(QualityHower, prefs::getInt(kQualityHover)), true);
  // Both handlers also write the setting back, with the value just read.
  if (prefs::getInt(kControlsType) != 0)
    SteeringFunction();
  else
    ButtonFuction();
  if (AdsLoader::instance) AdsLoader::instance->HideBanner();
}

void Menu_Manager::StartFunctionCall() {
  if (prefs::getInt(kPrivacyPolicyCheck) == 0) MenuWidgets::show(PrivacyPolicyDialog, true);
  // Runs once per preference store. Later starts skip it, so earned coins and unlocked levels are
  // not reset.
  if (prefs::getInt(kOnetime) == 0) {
    prefs::setInt(kQualityHover, 1);
    prefs::setInt(kCoins, 200);
    prefs::setInt(kDiamond, 0);
    prefs::setInt(kUnlockLevel, 1);
    prefs::setInt(kOnetime, 1);
  }
  // Button i belongs to level i + 1. With unlock level 3, buttons 1 and 2 lose their locks,
  // leaving levels 1 to 3 open.
  const int unlockLevel = prefs::getInt(kUnlockLevel);
  // Button 0 (level 1) is always open; its lock is authored hidden.
  for (std::size_t i = 1; i < LevelBtn.size(); ++i)
    if (static_cast<int>(i) < unlockLevel)
      MenuWidgets::show(MenuWidgets::child(LevelBtn[i], MenuWidgets::kLevelLock), false);
}

void Menu_Manager::restoreSettings() {
  // The sound settings store 1 for muted, so the value reads as "off".
  const bool musicOff = prefs::getInt(kMenuSound) == 1;
  if (musicOff) {
    MenuWidgets::show(MenuSoundOff, false);
    MenuWidgets::show(MenuSoundOn, true);
  }
  if (MenuMusic) MenuMusic->mute = musicOff;
  const bool effectsOff = prefs::getInt(kGameSound) == 1;
  if (effectsOff) {
    MenuWidgets::show(GameSoundOff, false);
    MenuWidgets::show(GameSoundOn, true);
  }
  muteEffects(effectsOff);
}

void Menu_Manager::muteEffects(bool muted) {
  if (clicksoundaudio) clicksoundaudio->mute = muted;
  if (oceansound) oceansound->mute = muted;
}

void Menu_Manager::markCurrentLevel(int unlockLevel) {
  const int level = MenuWidgets::levelToMark(unlockLevel, static_cast<int>(LevelBtn.size()));
  // Level 0 means there are no level buttons to mark.
  if (level < 1) return;
  const Object& button = LevelBtn[static_cast<std::size_t>(level - 1)];
  MenuWidgets::show(MenuWidgets::child(button, MenuWidgets::kLevelMarker), true);
  MenuWidgets::show(MenuWidgets::child(button, MenuWidgets::kLevelCurrent), true);
  if (engine::SceneObject* spinner = MenuWidgets::child(button, MenuWidgets::kLevelSpinner))
    if (auto* rotate = spinner->component<RotateUIObject>()) rotate->setEnabled(true);
}

void Menu_Manager::onFrame() {
  handleBackKey();
  MenuWidgets::setNumber(coins, prefs::getInt(kCoins));
  MenuWidgets::setNumber(DiamondTxt, prefs::getInt(kDiamond));
  MenuWidgets::setNumber(shoppanelearning, prefs::getInt(kCoins));
}

void Menu_Manager::handleBackKey() {
  if (!engine::Input::backPressed()) return;
  // A press that closes a panel ends here and does not arm the exit.
  if (BackKey::pressFirstShown(BackButtons)) return;
  if (exitcheck) {
    Quityes();
    return;
  }
  // The first press on the main panel arms the exit for three seconds; a second press within that
  // time quits, otherwise the delayed call disarms it.
  exitcheck = true;
  callLater("waitfor3secexit", 3.0f, [this] { waitfor3secexit(); });
  engine::Toast::show("Press Again to Exit");
}

void Menu_Manager::waitfor3secexit() {
  exitcheck = false;
}

void Menu_Manager::Quityes() {
  engine::Device::quit();
}

void Menu_Manager::LoadingOff() {
  MenuWidgets::show(Loading1, false);
}
