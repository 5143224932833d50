#pragma once

#include "platform/desktop/gpu_cache.h"

namespace desktop {

// Whether a bounding sphere lies at least partly inside a view volume.
bool inView(const engine::Mat4& viewProjection, const engine::Vec3& centre, float radius);

// Draws a mesh with the bound program at a detail that suits its size on screen (for a cut-up
// grid: each piece inside the view by its distance from `eye`). `pixelsPerRadian` is how big
// a thing of angular size 1 looks. Returns the triangles drawn.
long long drawMesh(const GpuMesh& mesh, const engine::Mat4& model,
                   const engine::Mat4& viewProjection, const engine::Vec3& eye,
                   float pixelsPerRadian);

}  // namespace desktop
