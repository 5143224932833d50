/*
 * Handles the main menu's buttons for modes, levels, settings, links and rewards. Choosing a level
 * sets `number`, and only LevelBtnnext stores it and loads the track; free mode skips level
 * selection. Settings handlers write the preference and apply the change at once, in the encoding
 * that onStart reads back. Scene changes go through one helper that shows the overlay before
 * asking the loading manager.
 */
#include "ads/ads_loader.h"
#include "core/loading_manager.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/time.h"
#include "gameplay/offroad_camera_controller.h"
#include "menu/menu_manager.h"
#include "menu/menu_widgets.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

namespace {
// Without a loading manager the overlay is still shown, but no scene loads and an error is logged.
void loadThroughLoadingScreen(const Menu_Manager::Object& overlay, const std::string& scene) {
  MenuWidgets::show(overlay, true);
  if (LoadingManager::instance)
    LoadingManager::instance->LoadLevel(scene, engine::Scenes::activeSceneName());
  else
    engine::Log::error("No loading screen in this scene to load " + scene);
}

// Does nothing when no object has the tag or the tagged one lacks the controller.
void enableChaseCamera(bool enabled) {
  engine::SceneObject* camera = engine::findWithTag("MainCamera");
  if (auto* controller = camera ? camera->component<OffroadCameraController>() : nullptr)
    controller->setEnabled(enabled);
}

// An unset address is logged instead of being passed to the device.
void openSettingLink(const char* setting) {
  const std::string link = engine::Settings::get(setting);
  if (link.empty())
    engine::Log::warning(std::string("No address set for ") + setting);
  else
    engine::Device::openLink(link);
}
}  // namespace

void Menu_Manager::FreeMode() {
  mode = 1;
}

void Menu_Manager::MissionMode() {
  mode = 2;
}

void Menu_Manager::ModePlay() {
  // Only mode 1 goes straight to the open world. Any other value, including the initial 0, opens
  // level selection.
  if (mode == 1)
    loadThroughLoadingScreen(Loading, SceneNames::kOpenWorld);
  else
    MenuWidgets::show(levelselection, true);
}

void Menu_Manager::LevelBtnFunc() {
  // One handler serves every level button: the pressed widget's object name is its level number,
  // so a button named "7" selects level 7.
  engine::SceneObject* pressed = engine::Ui::selected();
  const auto level = pressed ? MenuWidgets::parseNumber(pressed->name()) : std::nullopt;
  // Only level buttons are bound here; anything else pressed is ignored instead of guessed.
  if (!level) {
    engine::Log::warning("Level button press from a widget without a level number");
    return;
  }
  number = *level;
  // The unlock level itself is playable: at 5, level 5 is accepted and level 6 brings up the
  // unlock dialog.
  if (number <= prefs::getInt(kUnlockLevel)) {
    // Clears every marker first, so only the pressed button ends up marked.
    hoverOff();
    MenuWidgets::show(MenuWidgets::child(pressed, MenuWidgets::kLevelMarker), true);
    MenuWidgets::show(Levelbtnnextbtn, true);
  } else {
    MenuWidgets::show(UnlockAllDialog, true);
    hoverOff();
    // `number` already holds the locked level here, so the button that would start it is hidden.
    MenuWidgets::show(Levelbtnnextbtn, false);
  }
}

void Menu_Manager::LevelBtnnext() {
  engine::Time::setTimeScale(1);
  // Written before the load begins, so the choice is already stored when the track scene starts.
  prefs::setInt(kLevelNo, number);
  loadThroughLoadingScreen(Loading, SceneNames::kTrack);
}

void Menu_Manager::hoverOff() {
  for (const auto& button : LevelBtn)
    MenuWidgets::show(MenuWidgets::child(button, MenuWidgets::kLevelMarker), false);
}

void Menu_Manager::levelback() {
  enableChaseCamera(false);
}

void Menu_Manager::playbtnfunc() {
  enableChaseCamera(true);
}

// onStart calls this too, so it must stay harmless when steering is already chosen.
void Menu_Manager::SteeringFunction() {
  MenuWidgets::show(SteeringHower, true);
  MenuWidgets::show(LeftRightHower, false);
  prefs::setInt(kControlsType, 1);
}

void Menu_Manager::ButtonFuction() {
  MenuWidgets::show(SteeringHower, false);
  MenuWidgets::show(LeftRightHower, true);
  prefs::setInt(kControlsType, 0);
}

void Menu_Manager::Qualitybtn(int i) {
  // Clears the three quality marks before setting one; `at` yields null for a missing entry and
  // `show` ignores it.
  for (int q = 0; q < 3; ++q) MenuWidgets::show(MenuWidgets::at(QualityHower, q), false);
  MenuWidgets::show(MenuWidgets::at(QualityHower, i), true);
  engine::Device::setQualityLevel(i);
  // The same index serves as engine quality level, highlight position and stored value, so the
  // three must stay aligned.
  prefs::setInt(kQualityHover, i);
}

void Menu_Manager::MenusoundOFF() {
  // Here 1 means muted, the value restoreSettings tests for.
  prefs::setInt(kMenuSound, 1);
  if (MenuMusic) MenuMusic->mute = true;
}

void Menu_Manager::MenusoundOn() {
  prefs::setInt(kMenuSound, 0);
  if (MenuMusic) MenuMusic->mute = false;
}

void Menu_Manager::GameSoundOFF() {
  prefs::setInt(kGameSound, 1);
  // Covers the click and ocean sounds only; the music has its own setting.
  muteEffects(true);
}

void Menu_Manager::GameSoundON() {
  prefs::setInt(kGameSound, 0);
  muteEffects(false);
}

void Menu_Manager::ClickSound() {
  if (clicksoundaudio) clicksoundaudio->play();
}

void Menu_Manager::PrivacyPolicyAcceptbtn() {
  // Once this is stored, StartFunctionCall no longer opens the dialog on start.
  prefs::setInt(kPrivacyPolicyCheck, 1);
  MenuWidgets::show(PrivacyPolicyDialog, false);
}

void Menu_Manager::privacypolicyBtn() {
  openSettingLink("links.privacyPolicy");
}

void Menu_Manager::MoreGameBtn() {
  openSettingLink("links.developerPage");
}

void Menu_Manager::RateUSBtn() {
  openSettingLink("links.gamePage");
}

void Menu_Manager::Coins_Reward() {
  // Only the preference changes; onFrame brings the new balance to the labels.
  prefs::setInt(kCoins, prefs::getInt(kCoins) + 100);
}

void Menu_Manager::ShowRewardedVideo() {
  if (AdsLoader::instance) AdsLoader::instance->FreeCash();
}

// Their buttons act only through their bindings in the scene.
void Menu_Manager::PlayBtn() {}
void Menu_Manager::StoreBtn() {}
void Menu_Manager::PlayAds() {}
