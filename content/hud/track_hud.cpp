#include "content/hud/track_hud.h"

#include "content/hud/hud_text.h"
#include "content/hud/level_hud.h"
#include "content/hud/tuning_panel.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"
#include "uifx/bubble_fast.h"
#include "uifx/star_fx_controller.h"

namespace content {

namespace {
using engine::SceneObject;

constexpr engine::Color kGold{1, 0.82f, 0.2f, 1};
constexpr engine::Color kDialog{0.1f, 0.12f, 0.14f, 0.92f};

engine::TextLabel& addTimer(SceneObject& canvas) {
  localize(label(canvas, "TimerTitle", "TIME", {0, 330}, {200, 30}, 22), "level.time");
  engine::TextLabel& timer = label(canvas, "Timer", "0", {0, 290}, {200, 60}, 48);
  auto& pulse = timer.object().addComponent<BubbleFast>();
  pulse.BubbleSpeed = 0.5f;
  pulse.setEnabled(false);
  return timer;
}

// The finish overlay: the stars appear one by one, then what this finish paid.
void addFinishOverlay(SceneObject& canvas, T_UIManager& hud) {
  hud.bgForStars = &fullPanel(canvas, "bgForStars", {0, 0, 0, 0.6f}, false);
  SceneObject& overlay = canvas.createChild("ActionCam");
  stretch(overlay);
  overlay.setActive(false);
  hud.ActionCam = &overlay;
  SceneObject& stars = overlay.createChild("StarFx");
  stretch(stars);
  auto& reveal = stars.addComponent<starFxController>();
  reveal.delay = 0.5f;
  for (int i = 0; i < 3; ++i) {
    const float x = static_cast<float>(i - 1) * 150;
    image(stars, "StarSlot" + std::to_string(i + 1), {x, 200}, {110, 110}, {1, 1, 1, 0.2f});
    reveal.starFX.emplace_back(
        image(stars, "Star" + std::to_string(i + 1), {x, 200}, {110, 110}, kGold).object());
  }
  localize(label(overlay, "LevelClearTitle", "LEVEL CLEAR", {0, 310}, {600, 70}, 54, kGold),
           "level.clear");
  localize(label(overlay, "CoinsTitle", "COINS", {-120, 90}, {200, 40}, 26), "level.coins");
  hud.Coins = &label(overlay, "Coins", "0", {-120, 45}, {200, 50}, 40, kGold);
  SceneObject& diamond =
      panel(overlay, "Diamondobj", {120, 60}, {70, 70}, {0.4f, 0.85f, 1, 1}, false);
  hud.Diamondobj = &diamond;
  hud.Diamond = &label(diamond, "Diamond", "0", {0, -55}, {120, 40}, 32);
}

void addCompleteDialog(SceneObject& canvas, T_UIManager& hud) {
  SceneObject& d = panel(canvas, "LevelCompleteDialog", {0, -160}, {900, 330}, kDialog, false);
  hud.LevelCompleteDialog = &d;
  localize(label(d, "TotalCoinsTitle", "TOTAL COINS", {-280, 110}, {260, 36}, 24),
           "level.totalCoins");
  hud.TotalCoins = &label(d, "TotalCoins", "0", {-280, 65}, {260, 50}, 40);
  localize(label(d, "TotalDiamondTitle", "DIAMONDS", {0, 110}, {260, 36}, 24), "level.diamonds");
  hud.TotalDiamond = &label(d, "TotalDiamond", "0", {0, 65}, {260, 50}, 40);
  localize(label(d, "TimeConsumeTitle", "SECONDS USED", {280, 110}, {260, 36}, 24),
           "level.secondsUsed");
  hud.TimeConsume = &label(d, "TimeConsume", "0", {280, 65}, {260, 50}, 40);
  bind(&localize(button(d, "ResultHomeBtn", "HOME", {-280, -80}, {240, 90}), "level.home"), hud,
       &T_UIManager::HomeBTn);
  bind(&localize(button(d, "ResultReplayBtn", "REPLAY", {0, -80}, {240, 90}), "level.replay"), hud,
       &T_UIManager::Replaybtn);
  engine::Button& next =
      localize(button(d, "LevelNextBtn", "NEXT", {280, -80}, {240, 90}, {0.25f, 0.7f, 0.3f, 1}),
               "level.next");
  hud.LevelNextBtn = &next.object();
  bind(&next, hud, &T_UIManager::Nextbtn);
}

void addFailedDialog(SceneObject& canvas, T_UIManager& hud) {
  SceneObject& d = panel(canvas, "LevelFailedDialog", {0, 0}, {760, 420}, kDialog, false);
  hud.LevelFailedDialog = &d;
  localize(label(d, "Title", "TIME UP!", {0, 120}, {600, 90}, 64, {1, 0.3f, 0.25f, 1}),
           "level.timeUp");
  localize(label(d, "Hint", "The clock ran out before the finish.", {0, 40}, {700, 40}, 26),
           "level.timeUpHint");
  bind(&localize(button(d, "FailedReplayBtn", "TRY AGAIN", {-170, -100}, {300, 90}),
                 "level.tryAgain"),
       hud, &T_UIManager::Replaybtn);
  bind(&localize(button(d, "FailedHomeBtn", "HOME", {170, -100}, {300, 90}), "level.home"), hud,
       &T_UIManager::HomeBTn);
}
}  // namespace

T_UIManager& addTrackHud(engine::Scene& scene, SceneObject& mainCamera,
                         const std::vector<engine::Template>& vehicles) {
  SceneObject& root = canvas(scene, "HUD");
  auto& hud = root.addComponent<T_UIManager>();
  hud.mainCamera = &mainCamera;
  const HudSounds sounds = addHudSounds(root);
  hud.Timer = &addTimer(root);
  const DrivingControls controls = addDrivingControls(root);
  addFinishOverlay(root, hud);
  addCompleteDialog(root, hud);
  addFailedDialog(root, hud);
  const PauseDialog pause = addPauseDialog(root);
  wireLevelHud(hud, controls, pause, sounds);
  addLevelTuningPanel(scene, root, vehicles, pause);
  hud.Loading = &fullPanel(root, "Loading", {0, 0, 0, 0.8f}, false);
  addLoadingWindow(root);
  return hud;
}

}  // namespace content
