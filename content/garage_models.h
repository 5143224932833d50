#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/material.h"
#include "engine/scene_object.h"
#include "engine/template.h"

// The vehicle models the garage shows, in store order. They are simple stand-in models built
// from primitives; the garage takes whatever this list returns, so real vehicle templates can
// replace them here without touching the menu.
namespace content {

inline constexpr const char* kBodyPaintSlot = "body";
inline constexpr const char* kRimPaintSlot = "rims";

std::vector<engine::Template> garageModels();
// The paintable material of a placed model: the first mesh material named after the slot.
std::shared_ptr<engine::Material> paintMaterial(engine::SceneObject& model,
                                                const std::string& slot);

}  // namespace content
