#include "content/hud/open_world_hud.h"

#include "content/hud/hud_text.h"
#include "content/hud/level_hud.h"
#include "content/hud/tuning_panel.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"

namespace content {

OpenWorldUIManager& addOpenWorldHud(engine::Scene& scene, engine::SceneObject& mainCamera,
                                    const std::vector<engine::Template>& vehicles) {
  engine::SceneObject& root = canvas(scene, "HUD");
  auto& hud = root.addComponent<OpenWorldUIManager>();
  hud.mainCamera = &mainCamera;
  const HudSounds sounds = addHudSounds(root);
  localize(label(root, "Title", "FREE DRIVE", {-480, 320}, {320, 50}, 30), "level.freeDrive");
  const DrivingControls controls = addDrivingControls(root);
  const PauseDialog pause = addPauseDialog(root);
  wireLevelHud(hud, controls, pause, sounds);
  addLevelTuningPanel(scene, root, vehicles, pause);
  hud.Loading = &fullPanel(root, "Loading", {0, 0, 0, 0.8f}, false);
  addLoadingWindow(root);
  return hud;
}

}  // namespace content
