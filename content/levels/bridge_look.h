#pragma once

#include <vector>

#include "content/art/mesh_data.h"
#include "content/levels/ribbon.h"

namespace content {

// A timber bridge along its deck's samples (the top's middle), `width` wide: planks across,
// stringers under its edges and trestles of posts with crossed braces down to `foot`.
art::MeshData bridgeLook(const std::vector<RibbonSample>& samples, float width, float foot);

}  // namespace content
