/*
 * Derives the tyre's and rim's proportions from a body's shape, keeping them within limits.
 */
#include "content/art/vehicles/wheel_shapes.h"

#include <algorithm>

namespace content::art {

TyreShape tyreShapeOf(const BodyShape& shape) {
  TyreShape t;
  t.radius = kWheelRadiusPerScale;
  t.width = kWheelWidthPerScale;
  // A rim share of 0.9 is cut to 0.85, which leaves some tyre around it.
  t.rimRadius = std::clamp(shape.rim, 0.4f, 0.85f) * kWheelRadiusPerScale;
  t.treadDepth = 0.035f;
  t.blocks = shape.treadBlocks;
  t.treadAngle = shape.treadAngle;
  return t;
}

RimShape rimShapeOf(const BodyShape& shape) {
  RimShape r;
  // Taken from the tyre, so both share the clamped radius.
  r.radius = tyreShapeOf(shape).rimRadius;
  r.width = 0.85f * kWheelWidthPerScale;
  r.spokes = std::clamp(shape.spokes, 3, 12);
  r.hubRadius = 0.28f * r.radius;
  return r;
}

}  // namespace content::art
