#pragma once

#include <functional>
#include <memory>

#include "engine/material.h"
#include "engine/mesh.h"

// Water the renderer tints by depth and foams at the shore.
namespace content::art {

// A flat grid of `size` metres (x, z) centred on the origin, `cell` metres apart, whose vertex
// colours carry the depth below it (alpha 0 at the shore, 1 from two metres down): `depthAt`
// gives the depth in metres at a point of the grid's plane.
std::shared_ptr<engine::Mesh> waterMesh(engine::Vec2 size, float cell,
                                        const std::function<float(engine::Vec2)>& depthAt);
// Shallow #4F8A8B and deep #1F4E5F water with moving ripples.
std::shared_ptr<engine::Material> waterMaterial();

}  // namespace content::art
