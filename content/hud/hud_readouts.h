#pragma once

#include <functional>
#include <vector>

#include "content/hud/hud_layout.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// The readouts along the top of a level's HUD, each on a rounded plate of its own: the timer,
// the speedometer and the bar of how far along its route the vehicle is.
namespace content {

using VehicleFinder = std::function<engine::SceneObject*()>;

// The "Timer" label is a child of `canvas` itself, over its plate, with its "TIME" caption.
engine::TextLabel& addTimer(engine::SceneObject& canvas);
void addSpeedGauge(engine::SceneObject& canvas, VehicleFinder vehicle,
                   const hud::Slot& slot = hud::kSpeed);
void addRouteProgress(engine::SceneObject& canvas, VehicleFinder vehicle,
                      std::vector<engine::Vec3> route);

}  // namespace content
