#pragma once

#include <epoxy/gl.h>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/particle_renderer.h"
#include "platform/desktop/render_quality.h"
#include "platform/desktop/scene_collector.h"
#include "platform/desktop/shadow_map.h"

namespace desktop {

// Draws the 3D view of every switched-on camera into the bound framebuffer: the sky, then
// opaque surfaces, then transparent ones and particles from far to near.
class SceneRenderer {
 public:
  explicit SceneRenderer(GpuCache& cache);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void draw(const SceneFrame& frame, engine::Vec2 viewport, const RenderQuality& quality);
  // Triangles drawn in the last frame, for benchmarks and tests.
  long long trianglesDrawn() const { return triangles_; }

 private:
  struct View {
    engine::Mat4 viewProjection;
    engine::Vec3 position;
    const engine::Camera* camera;
    bool shadows;
  };
  void drawCamera(const SceneFrame& frame, const CameraView& camera, engine::Vec2 viewport,
                  const RenderQuality& quality, bool first);
  void drawSky(const View& view);
  void prepareSurfaces(const SceneFrame& frame, const View& view, const RenderQuality& quality);
  void drawItem(const DrawItem& item, const View& view, const RenderQuality& quality);
  int bindSlots(const engine::Material& material, const RenderQuality& quality);

  GpuCache& cache_;
  GlProgram surface_;
  GlProgram sky_;
  ShadowMap shadows_;
  ParticleRenderer particles_;
  GLuint emptyArray_ = 0;
  GLuint sampler_ = 0;
  long long triangles_ = 0;
};

}  // namespace desktop
