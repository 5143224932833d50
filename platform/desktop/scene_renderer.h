#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/particle_renderer.h"
#include "platform/desktop/render_quality.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/scene_collector.h"
#include "platform/desktop/shaders.h"
#include "platform/desktop/shadow_map.h"

namespace desktop {

// Draws the 3D view of every switched-on camera into the bound framebuffer: the sky, then
// opaque surfaces near to far, then transparent ones and particles far to near.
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
    float pixelsPerRadian;  // how big a thing of angular size 1 looks, in pixels
  };
  // What every surface of one camera's view shares.
  struct Lighting {
    engine::Vec3 direction, colour, ambient, fogColour;
    float fogDensity;
  };
  struct Surface {
    const DrawItem* item;
    const GpuMesh* mesh;
    const engine::Material* material;
    int features;
    float distance;  // of its centre from the eye
  };
  void drawViews(const SceneFrame& frame, engine::Vec2 viewport, const RenderQuality& quality);
  void drawCamera(const SceneFrame& frame, const CameraView& camera, engine::Vec2 viewport,
                  const RenderQuality& quality, bool first);
  void drawSky(const View& view);
  std::vector<Surface> visibleSurfaces(const SceneFrame& frame, const View& view,
                                       const RenderQuality& quality) const;
  GlProgram& program(int features);
  void drawSurface(const Surface& surface, const View& view);
  void bindSlots(const engine::Material& material, int features, GlProgram& program);

  GpuCache& cache_;
  std::array<std::unique_ptr<GlProgram>, 1 << shaders::kSurfaceFeatureCount> programs_;
  std::array<long long, 1 << shaders::kSurfaceFeatureCount> programView_{};
  GlProgram* current_ = nullptr;
  Lighting lighting_{};
  long long viewNumber_ = 0;
  GlProgram sky_;
  GlProgram scale_;
  ShadowMap shadows_;
  ParticleRenderer particles_;
  std::unique_ptr<RenderTarget> scaled_;
  GLuint emptyArray_ = 0;
  GLuint sampler_ = 0;
  long long triangles_ = 0;
};

}  // namespace desktop
