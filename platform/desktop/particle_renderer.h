#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "engine/camera.h"
#include "engine/particles.h"
#include "platform/desktop/gl_program.h"

namespace desktop {

// Water, mud and exhaust: every living particle as a soft camera-facing puff, blended from
// far to near over the surfaces already drawn.
class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  void draw(const std::vector<const engine::ParticleSystem*>& systems,
            const engine::Mat4& viewProjection, const engine::Mat4& cameraPose,
            const engine::Camera& camera, bool fog);

 private:
  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace desktop
