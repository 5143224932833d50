#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/paint_slots.h"
#include "engine/material.h"
#include "engine/scene_object.h"
#include "engine/template.h"

// The vehicle models the garage shows, in store order: the vehicles the player drives, kept
// still, so what is painted and tuned here is what reaches the levels.
namespace content {

std::vector<engine::Template> garageModels();
// The paintable material of a placed model: the first mesh material named after the slot.
std::shared_ptr<engine::Material> paintMaterial(engine::SceneObject& model,
                                                const std::string& slot);

}  // namespace content
