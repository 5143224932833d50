/*
 * Assembles the HUD of a track run under one canvas and fills the T_UIManager on it. The overlay
 * and dialog builders take the canvas and the manager, create their objects and store pointers to
 * the parts the manager works with; the buttons call back into the manager through bind. The
 * controls and pause dialog come before wireLevelHud, which copies their pointers, and the tuning
 * panel comes after the pause dialog whose tune button it listens to.
 */
#include "content/hud/track_hud.h"

#include "content/hud/camera_button.h"
#include "content/hud/hud_readouts.h"
#include "content/hud/hud_text.h"
#include "content/hud/level_hud.h"
#include "content/hud/recover_button.h"
#include "content/hud/tuning_panel.h"
#include "content/levels/level_catalog.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"
#include "engine/preferences.h"
#include "engine/tween.h"
#include "gameplay/track_game_controller.h"
#include "uifx/easy_ui_animate.h"
#include "uifx/star_fx_controller.h"

namespace content {

namespace {
using engine::SceneObject;
using theme::Tone;

// Passed on as a function rather than a result, so the HUD can be built before a vehicle is
// placed; the gauge copes with null.
engine::SceneObject* placedVehicle() {
  const auto& controller = TrackGameController::instance;
  return controller ? controller->CurrnetVehicle.get() : nullptr;
}

// The route of the level about to be played, or none for a level the game does not have.
std::vector<engine::Vec3> chosenRoute() {
  const int level = engine::Preferences::getInt("LevelNo", 0);
  // Levels count from 1, so an unset preference reads as 0 and gives an empty route; with N
  // entries in levelTimes, 1 to N are accepted.
  if (level < 1 || level > static_cast<int>(levelTimes().size())) return {};
  return levelRoute(level).waypoints;
}

// A revealed star pops up from small, overshooting a little.
void popIn(SceneObject& star) {
  auto& pop = star.addComponent<EasyUIAnimate>();
  pop.Scale = true;
  pop.StartScale = 0.3f;
  pop.ScaleTime = 0.35f;
  pop.ScaleEase = engine::Easing::kOutBack;
}

// The finish overlay: the stars appear one by one, then what this finish paid.
void addFinishOverlay(SceneObject& canvas, T_UIManager& hud) {
  hud.bgForStars = &shade(canvas, "bgForStars", false);
  showTransition(*hud.bgForStars, false);
  SceneObject& overlay = canvas.createChild("ActionCam");
  stretch(overlay);
  // The stars, captions and counts hang on this one object, so activating it brings them up
  // together; the gem count below is switched off separately and needs activating on its own as
  // well.
  overlay.setActive(false);
  hud.ActionCam = &overlay;
  SceneObject& stars = overlay.createChild("StarFx");
  stretch(stars);
  auto& reveal = stars.addComponent<starFxController>();
  reveal.delay = 0.5f;
  for (int i = 0; i < 3; ++i) {
    // x runs -152, 0, 152; the bottoms line up, since 128 - 68 and 116 - 56 are both 60.
    const float x = static_cast<float>(i - 1) * 152;
    const float y = i == 1 ? 128.0f : 116.0f;  // the middle star sits higher, an arch
    const float side = i == 1 ? 136.0f : 112.0f;
    // The empty slot is made first at the same place and size, so the revealed star covers it.
    icon(stars, "StarSlot" + std::to_string(i + 1), Icon::StarEmpty, {x, y}, {side, side},
         {1, 1, 1, 0.6f});
    SceneObject& star =
        icon(stars, "Star" + std::to_string(i + 1), Icon::Star, {x, y}, {side, side}).object();
    popIn(star);
    reveal.starFX.emplace_back(star);
  }
  localize(label(overlay, "LevelClearTitle", "LEVEL CLEAR", {0, 232}, {600, 64}, 56, theme::kGold),
           "level.clear");
  localize(label(overlay, "CoinsTitle", "COINS", {-112, 52}, {200, 28}, theme::kBodySize,
                 theme::kTextSecondary),
           "level.coins");
  icon(overlay, "CoinIcon", Icon::Coin, {-176, 16}, {44, 44});
  hud.Coins =
      &label(overlay, "Coins", "0", {-96, 16}, {120, 48}, theme::kHeadingSize + 6, theme::kGold);
  SceneObject& diamond = overlay.createChild("Diamondobj");
  rect(diamond, {112, 16}, {200, 48});
  diamond.setActive(false);
  hud.Diamondobj = &diamond;
  icon(diamond, "Gem", Icon::Gem, {-40, 0}, {48, 48});
  hud.Diamond =
      &label(diamond, "Diamond", "0", {32, 0}, {96, 48}, theme::kHeadingSize + 6, theme::kGem);
}

// A statistic of the result dialog: its caption over its value.
engine::TextLabel& statistic(SceneObject& dialog, const std::string& name, const char* caption,
                             const char* key, float x) {
  localize(label(dialog, name + "Title", caption, {x, 100}, {256, 28}, theme::kBodySize,
                 theme::kTextSecondary),
           key);
  // The value gets no translation key, unlike its caption: it is a number, and the label is
  // returned so the manager can keep it.
  return label(dialog, name, "0", {x, 56}, {256, 52}, theme::kTitleSize - 8);
}

void addCompleteDialog(SceneObject& canvas, T_UIManager& hud) {
  // With its centre at -184 and a height of 304 the panel tops out at -32, below the coin row,
  // which ends at 16 - 24 = -8.
  SceneObject& d = panel(canvas, "LevelCompleteDialog", {0, -184}, {880, 304}, false);
  showTransition(d);
  hud.LevelCompleteDialog = &d;
  hud.TotalCoins = &statistic(d, "TotalCoins", "TOTAL COINS", "level.totalCoins", -280);
  hud.TotalDiamond = &statistic(d, "TotalDiamond", "DIAMONDS", "level.diamonds", 0);
  hud.TimeConsume = &statistic(d, "TimeConsume", "SECONDS USED", "level.secondsUsed", 280);
  // Each button stands under a statistic at the same x: centres 280 apart and 240 wide leave gaps
  // of 40.
  const engine::Vec2 size{240, theme::kLargeButtonHeight};
  bind(&leadWithIcon(localize(button(d, "ResultHomeBtn", "HOME", {-280, -80}, size, Tone::Neutral),
                              "level.home"),
                     Icon::Home),
       hud, &T_UIManager::HomeBTn);
  bind(&leadWithIcon(localize(button(d, "ResultReplayBtn", "REPLAY", {0, -80}, size, Tone::Neutral),
                              "level.replay"),
                     Icon::Replay),
       hud, &T_UIManager::Replaybtn);
  // Held by name since it is used twice: the manager keeps its object and bind attaches the press.
  engine::Button& next = leadWithIcon(
      localize(button(d, "LevelNextBtn", "NEXT", {280, -80}, size, Tone::Confirm), "level.next"),
      Icon::Play);
  hud.LevelNextBtn = &next.object();
  bind(&next, hud, &T_UIManager::Nextbtn);
}

// The failure dialog dims the course itself; its contents are children of the dimming layer,
// over a panel drawn first.
void addFailedDialog(SceneObject& canvas, T_UIManager& hud) {
  SceneObject& d = shade(canvas, "LevelFailedDialog", false);
  showTransition(d, false);
  hud.LevelFailedDialog = &d;
  showTransition(panel(d, "Box", {0, 0}, {760, 416}));
  icon(d, "ClockIcon", Icon::Clock, {0, 136}, {64, 64}, theme::kDanger);
  localize(label(d, "Title", "TIME UP!", {0, 64}, {680, 72}, 64, theme::kDanger), "level.timeUp");
  localize(label(d, "Hint", "The clock ran out before the finish.", {0, -4}, {680, 40},
                 theme::kButtonSize, theme::kTextSecondary),
           "level.timeUpHint");
  const engine::Vec2 size{296, theme::kLargeButtonHeight};
  bind(&leadWithIcon(localize(button(d, "FailedReplayBtn", "TRY AGAIN", {-168, -112}, size),
                              "level.tryAgain"),
                     Icon::Replay),
       hud, &T_UIManager::Replaybtn);
  bind(&leadWithIcon(localize(button(d, "FailedHomeBtn", "HOME", {168, -112}, size, Tone::Neutral),
                              "level.home"),
                     Icon::Home),
       hud, &T_UIManager::HomeBTn);
}
}  // namespace

T_UIManager& addTrackHud(engine::Scene& scene, SceneObject& mainCamera,
                         const std::vector<engine::Template>& vehicles) {
  SceneObject& root = canvas(scene, "HUD");
  auto& hud = root.addComponent<T_UIManager>();
  hud.mainCamera = &mainCamera;
  const HudSounds sounds = addHudSounds(root);
  hud.Timer = &addTimer(root);
  addSpeedGauge(root, placedVehicle);
  addRouteProgress(root, placedVehicle, chosenRoute());
  const DrivingControls controls = addDrivingControls(root);
  // The controls dialog must exist by now, as it is dereferenced here; this listener only calls
  // ClickSound, and nothing here performs the recovery.
  bind(&addRecoverButton(*controls.dialog), hud, &T_UIManager::ClickSound);
  bind(&addCameraButton(*controls.dialog), hud, &T_UIManager::ChangeCamera);
  addFinishOverlay(root, hud);
  addCompleteDialog(root, hud);
  addFailedDialog(root, hud);
  const PauseDialog pause = addPauseDialog(root);
  wireLevelHud(hud, controls, pause, sounds);
  auto& tuning = addLevelTuningPanel(scene, root, vehicles, pause);
  // wireLevelHud has listed resume and pause by now; the close button goes in front of both.
  closeFirstOnBack(hud, tuning.object().findChild("TuningCloseBtn"));
  // Made after the dialogs, because later siblings are drawn over earlier ones and the loading
  // screen has to cover them.
  hud.Loading = &fullPanel(root, "Loading", theme::kScreen, false);
  addLoadingWindow(root);
  return hud;
}

}  // namespace content
