#pragma once

#include "platform/desktop/gpu_cache.h"

namespace desktop {

// A view volume's six planes, worked out once for testing many spheres against it.
class ViewPlanes {
 public:
  explicit ViewPlanes(const engine::Mat4& viewProjection);
  // Whether a bounding sphere lies at least partly inside.
  bool touches(const engine::Vec3& centre, float radius) const;

 private:
  engine::Vec4 planes_[6];  // normals of unit length, pointing inwards
};

// Whether a bounding sphere lies at least partly inside a view volume.
bool inView(const engine::Mat4& viewProjection, const engine::Vec3& centre, float radius);

// Draws a mesh with the bound program at a detail that suits its size on screen (for a cut-up
// grid: each piece inside the view by its distance from `eye`). `pixelsPerRadian` is how big
// a thing of angular size 1 looks. Returns the triangles drawn.
long long drawMesh(const GpuMesh& mesh, const engine::Mat4& model,
                   const engine::Mat4& viewProjection, const engine::Vec3& eye,
                   float pixelsPerRadian);

}  // namespace desktop
