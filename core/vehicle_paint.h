#pragma once

#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/scene_object.h"

// The colours the garage painted, by vehicle and paintable material, kept while the game runs.
// Every scene builds its vehicles afresh from their templates, so each copy takes them when it
// is made: the showroom, the garage, the levels and their tuning stage all show the same paint.
namespace VehiclePaint {

void remember(int vehicle, const std::string& materialName, engine::Color color);
std::optional<engine::Color> colorOf(int vehicle, const std::string& materialName);
// Paints every material of `model` (inactive parts too) that the garage painted on `vehicle`.
void applyTo(int vehicle, engine::SceneObject& model);
// Back to the colours the vehicles are built with, as at a new start.
void forgetAll();

}  // namespace VehiclePaint
