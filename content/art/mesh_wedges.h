#pragma once

#include <vector>

#include "content/art/mesh_data.h"

namespace content::art {

// Cuts a mesh laid out about the origin into `count` wedges by the bearing (in the xz plane) of
// each triangle's middle, so that a renderer can leave out the wedges outside the view and sort
// each by its own distance. Wedge k holds the bearings from k to k + 1 turns / `count`,
// counter-clockwise from +x towards +z; a wedge no triangle falls in is empty.
std::vector<MeshData> wedgesAbout(const MeshData& mesh, int count);

}  // namespace content::art
