#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/scene_collector.h"

namespace desktop {

// A soft dark patch on the ground under each body that falls under gravity, so a vehicle
// never floats, whatever the quality level. It lies on the ground found straight below the
// body, a little away from the sun, and fades as the body rises off it.
class BlobShadows {
 public:
  BlobShadows();
  ~BlobShadows();
  BlobShadows(const BlobShadows&) = delete;
  BlobShadows& operator=(const BlobShadows&) = delete;

  // Darkens the ground in the bound framebuffer; `strength` is the darkening right under the
  // middle (lower where shadow maps already shade the ground).
  void draw(const SceneFrame& frame, GpuCache& cache, const engine::Mat4& viewProjection,
            float strength);

 private:
  struct Patch {
    engine::Vec3 centre, right, forward;  // half sizes along the ground
    engine::Vec2 inner;                   // share of each half size that is fully dark
    float opacity;
  };
  bool patchUnder(const SceneFrame& frame, const ShadowCaster& caster, GpuCache& cache,
                  Patch& patch) const;
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint buffer_ = 0;
  std::vector<float> vertices_;
};

}  // namespace desktop
