#pragma once

#include <memory>

#include "engine/material.h"

// What the ground is drawn with: layers of grass, dirt, gravel, mud and rock that the land and
// the trails blend by per-vertex weights, water, and the plain painted look of props whose
// colours are in their vertices.
namespace content {

enum class GroundLayer { Grass, Dirt, Gravel, Mud, Rock };

std::shared_ptr<engine::Material> groundLayer(GroundLayer layer);
// The land: weights name grass, dirt, rock and mud, in that order.
std::shared_ptr<engine::Material> landMaterial();
inline constexpr GroundLayer kLandLayers[] = {GroundLayer::Grass, GroundLayer::Dirt,
                                              GroundLayer::Rock, GroundLayer::Mud};
// The trails: weights name dirt, gravel, mud and grass, in that order.
std::shared_ptr<engine::Material> trailMaterial();
inline constexpr GroundLayer kTrailLayers[] = {GroundLayer::Dirt, GroundLayer::Gravel,
                                               GroundLayer::Mud, GroundLayer::Grass};
// Ponds, streams and pools: vertex alpha is the depth, 0 at the shore and 1 a metre down.
std::shared_ptr<engine::Material> waterMaterial();
// White, so a model's vertex colours show as painted: rough like wood and cloth, or
// semi-glossy like painted steel.
std::shared_ptr<engine::Material> paintedMaterial(bool glossy);

}  // namespace content
