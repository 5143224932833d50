#pragma once

#include <array>
#include <vector>

#include "content/hud/pause_dialog.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui.h"
#include "menu/vehicle_modification.h"
#include "menu/vehicle_modification1.h"

// The tuning sliders and the two panels that carry them: the garage's and the one a level
// opens from its pause dialog over a small preview stage with its own camera.
namespace content {

using TuningSliders = std::array<engine::Slider*, 4>;

// Centre height, tyre width, tyre radius and suspension width, over the rig's authoring
// ranges; each starts where a never-tuned vehicle's stored 0.0 lands, so loading it changes
// nothing. They fill `columns` columns from the top of a panel of `size`, each under its caption.
TuningSliders addTuningSliders(engine::SceneObject& panel, engine::Vec2 size, int columns);

// The garage panel under `parent`, hidden until shown, tuning the menu's own models (garage
// order); it loads the stored values of the vehicle on show when it is first shown.
VehicleModification& addGarageTuningPanel(
    engine::SceneObject& parent, const std::vector<engine::Ref<engine::SceneObject>>& models,
    engine::Vec2 position, engine::Vec2 size);

// The level panel on the HUD canvas, opened from the pause dialog in its place: its models are
// copies of the level's vehicle templates on a stage far above the course, kept from driving,
// sounding or finishing, and seen through the stage's own camera while the panel is open.
VehicleModification1& addLevelTuningPanel(engine::Scene& scene, engine::SceneObject& canvas,
                                          const std::vector<engine::Template>& vehicles,
                                          const PauseDialog& pause);

}  // namespace content
