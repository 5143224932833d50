/*
 * Assembles the open-world HUD under one canvas and fills the OpenWorldUIManager on it. The
 * controls and the pause dialog are built first, because wireLevelHud copies their pointers into
 * the manager and the tuning panel hooks onto the pause dialog's tune button.
 */
#include "content/hud/open_world_hud.h"

#include "content/hud/camera_button.h"
#include "content/hud/hud_layout.h"
#include "content/hud/hud_readouts.h"
#include "content/hud/hud_text.h"
#include "content/hud/level_hud.h"
#include "content/hud/recover_button.h"
#include "content/hud/tuning_panel.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"
#include "gameplay/open_world_game_controller.h"

namespace content {

namespace {
// Handed to the gauge as a function, so the vehicle is looked up each frame; null while there is
// no controller or no vehicle.
engine::SceneObject* placedVehicle() {
  const auto& controller = OpenWorldGameController::instance;
  return controller ? controller->CurrnetVehicle.get() : nullptr;
}
}  // namespace

OpenWorldUIManager& addOpenWorldHud(engine::Scene& scene, engine::SceneObject& mainCamera,
                                    const std::vector<engine::Template>& vehicles) {
  engine::SceneObject& root = canvas(scene, "HUD");
  auto& hud = root.addComponent<OpenWorldUIManager>();
  hud.mainCamera = &mainCamera;
  const HudSounds sounds = addHudSounds(root);
  hud::place(box(root, "TitlePlate", {}, {}, theme::kPanel, theme::kPanelRadius), hud::kTitle);
  engine::TextLabel& title =
      localize(label(root, "Title", "FREE DRIVE", {}, {}, theme::kButtonSize), "level.freeDrive");
  hud::place(title.object(), hud::kTitle);
  // No timer is built here, so the gauge takes the timer's anchor and offset while keeping its own
  // size.
  addSpeedGauge(root, placedVehicle, {hud::kTimer.anchor, hud::kTimer.offset, hud::kSpeed.size});
  const DrivingControls controls = addDrivingControls(root);
  bind(&addRecoverButton(*controls.dialog), hud, &OpenWorldUIManager::ClickSound);
  bind(&addCameraButton(*controls.dialog), hud, &OpenWorldUIManager::ChangeCamera);
  const PauseDialog pause = addPauseDialog(root);
  wireLevelHud(hud, controls, pause, sounds);
  auto& tuning = addLevelTuningPanel(scene, root, vehicles, pause);
  // Back buttons end up in the order tuning close, resume, pause.
  closeFirstOnBack(hud, tuning.object().findChild("TuningCloseBtn"));
  hud.Loading = &fullPanel(root, "Loading", theme::kScreen, false);
  addLoadingWindow(root);
  return hud;
}

}  // namespace content
