#pragma once

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/body_shape.h"

// A vehicle's tyre and rim at the wheel model's own size; the rig scales the model to the
// wheel's real radius and width.
namespace content::art {

inline constexpr float kUnitTyreRadius = 0.4f;
inline constexpr float kUnitTyreWidth = 0.3f;

TyreShape tyreShapeOf(const BodyShape& shape);
RimShape rimShapeOf(const BodyShape& shape);

}  // namespace content::art
