#pragma once

#include <memory>
#include <vector>

#include "content/levels/ribbon.h"
#include "engine/mesh.h"

namespace content {

// What a stretch of road is on top: a dirt trail with two tyre ruts, a gravel pad, a mud
// track with deeper ruts.
enum class TrailLook { Dirt, Gravel, Mud };

// The visible deck of a road (the solid of ribbonMesh, seen from above and the sides): its
// top in strips across, with layer weights of the trail material (content/levels/ground_looks.h)
// and colours for the ruts and the grass growing in at its edges. Made when first drawn.
std::shared_ptr<engine::Mesh> trailMesh(const std::vector<RibbonSample>& samples,
                                        const RibbonShape& shape, TrailLook look);

}  // namespace content
