#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/desktop/blob_shadows.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/instance_batches.h"
#include "platform/desktop/particle_renderer.h"
#include "platform/desktop/render_quality.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/scene_collector.h"
#include "platform/desktop/shadow_map.h"
#include "platform/desktop/sky_renderer.h"

namespace desktop {

// Draws the 3D view of every switched-on camera into the bound framebuffer: opaque surfaces
// near to far, the sky on what they left free, the vehicles' soft shadows, then transparent
// surfaces and particles far to near.
class SceneRenderer {
 public:
  explicit SceneRenderer(GpuCache& cache);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void draw(const SceneFrame& frame, engine::Vec2 viewport, const RenderQuality& quality);
  // Whether the view is drawn at a reduced size into a target of its own and then scaled up to
  // the window, rather than into the window straight away.
  bool reduces(const SceneFrame& frame, engine::Vec2 window, const RenderQuality& quality) const;
  // The reduced view alone, leaving the bound framebuffer untouched; showReducedView() then
  // scales it into the bound framebuffer. The two may have other drawing in between.
  void drawReducedView(const SceneFrame& frame, engine::Vec2 window, const RenderQuality& quality);
  void showReducedView(engine::Vec2 window);
  // Triangles drawn in the last frame, for benchmarks and tests.
  long long trianglesDrawn() const { return triangles_; }
  // Frees what only gone renderers used.
  void collect() { instances_.collect(); }

 private:
  struct View {
    engine::Mat4 viewProjection;
    engine::Vec3 position;
    const engine::Camera* camera;
    bool shadows;
    float pixelsPerRadian;  // how big a thing of angular size 1 looks, in pixels
  };
  // What every surface of one camera's view shares, in linear terms.
  struct Lighting {
    engine::Vec3 direction, colour, skyAmbient, groundAmbient, fogColour;
    engine::Vec2 fog;  // start, density
    SkyLook sky;
  };
  struct Surface {
    const DrawItem* item;
    const GpuMesh* mesh;
    const engine::Material* material;
    int features;
    float distance;  // of its centre from the eye
  };
  engine::Vec2 reducedSize(engine::Vec2 window, const RenderQuality& quality) const;
  void drawViews(const SceneFrame& frame, engine::Vec2 viewport, const RenderQuality& quality);
  void drawCamera(const SceneFrame& frame, const CameraView& camera, engine::Vec2 viewport,
                  const RenderQuality& quality, bool first);
  void light(const SceneFrame& frame, const engine::Camera& camera);
  std::vector<Surface> visibleSurfaces(const SceneFrame& frame, const View& view,
                                       const RenderQuality& quality) const;
  GlProgram& program(int features);
  void drawOpaque(std::vector<Surface>::const_iterator first,
                  std::vector<Surface>::const_iterator last, const View& view);
  void useProgram(const Surface& surface, const View& view);
  void drawSurface(const Surface& surface, const View& view);

  GpuCache& cache_;
  std::unordered_map<int, std::unique_ptr<GlProgram>> programs_;
  std::unordered_map<int, long long> programView_;
  GlProgram* current_ = nullptr;
  Lighting lighting_{};
  long long viewNumber_ = 0;
  GlProgram scale_;
  GlProgram scaleNearest_;
  bool smoothScaling_ = true;  // how the reduced view drawn last is scaled up
  SkyRenderer sky_;
  ShadowMap shadows_;
  BlobShadows blobs_;
  InstanceBatches instances_;
  ParticleRenderer particles_;
  std::unique_ptr<RenderTarget> scaled_;
  GLuint emptyArray_ = 0;
  GLuint sampler_ = 0;
  long long triangles_ = 0;
};

}  // namespace desktop
