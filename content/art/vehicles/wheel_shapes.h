#pragma once

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/body_shape.h"
#include "gameplay/vehicle/wheel_scale.h"

// A vehicle's tyre and rim at the wheel model's own size; the rig scales the model to the
// wheel's real radius and width.
namespace content::art {

TyreShape tyreShapeOf(const BodyShape& shape);
RimShape rimShapeOf(const BodyShape& shape);

}  // namespace content::art
