#pragma once

#include "content/art/mesh_data.h"

namespace content::art {

// `mesh` shaded where its parts hide the sky from each other and where they meet the ground
// at y = 0, sampled `cell` metres apart: the yard's gear stands on the pad.
MeshData shadedOnGround(MeshData mesh, float cell);

}  // namespace content::art
