/*
 * Draws the living particles of several systems as camera-facing quads in a single blended call.
 * draw() gathers them into one list so that puffs of different systems sort against each other,
 * builds their corners on the CPU with fog already mixed into the colour, and streams the result
 * into one vertex buffer. It tests against the depth already in the bound framebuffer, so the
 * solid surfaces have to be drawn first.
 */
#include "platform/desktop/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/shaders.h"
#include "platform/desktop/vertex_layout.h"

namespace desktop {

using engine::Vec3;

ParticleRenderer::ParticleRenderer()
    : program_(shaders::kParticleVertex, shaders::kParticleFragment, "particles") {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The groups follow Vertex in order: x y z, then u v, then the four colour floats. A change to
  // that struct has to be matched here.
  describeFloatAttributes({3, 2, 4});
  glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

namespace {

// Fog is the same over a puff's few metres: each particle's colour takes it whole, and pixels
// only shape the puff.
engine::Color fogged(const engine::Color& colour, float distance, const engine::Camera& camera,
                     bool fog) {
  if (!fog) return colour;
  // Squared-exponential fog that begins at fogStart. With a start of 50, a density of 0.01 and a
  // distance of 150, d is 1 and about 37% of the particle's own colour is kept; nearer than the
  // start all of it is. Alpha is left alone.
  const float d = std::max(distance - camera.fogStart, 0.0f) * camera.fogDensity;
  const float kept = std::exp(-d * d);
  const engine::Color& f = camera.fogColor;
  return {f.r + (colour.r - f.r) * kept, f.g + (colour.g - f.g) * kept,
          f.b + (colour.b - f.b) * kept, colour.a};
}

}  // namespace

void ParticleRenderer::draw(const std::vector<const engine::ParticleSystem*>& systems,
                            const engine::Mat4& viewProjection, const engine::Mat4& cameraPose,
                            const engine::Camera& camera, bool fog) {
  const Vec3 eye = Vec3(cameraPose[3]);
  std::vector<const engine::Particle*> order;
  for (const auto* system : systems)
    for (const auto& particle : system->particles())
      if (particle.color.a > 0 && particle.size > 0) order.push_back(&particle);
  if (order.empty()) return;
  // Blending depends on order, so the farthest comes first. Squared distances sort the same way
  // without a square root.
  std::sort(order.begin(), order.end(), [&](const auto* a, const auto* b) {
    return glm::dot(a->position - eye, a->position - eye) >
           glm::dot(b->position - eye, b->position - eye);
  });
  const Vec3 right = Vec3(cameraPose[0]);
  const Vec3 up = Vec3(cameraPose[1]);
  vertices_.clear();
  for (const auto* p : order) {
    const float half = p->size * 0.5f;
    const engine::Color c = fogged(p->color, glm::length(p->position - eye), camera, fog);
    const auto corner = [&](float u, float v) {
      // u and v run from -1 to 1, so a particle of size 2 has a half of 1 and spans 2 units along
      // the camera's right and up axes.
      const Vec3 at = p->position + (right * u + up * v) * half;
      return Vertex{at.x, at.y, at.z, u, v, c.r, c.g, c.b, c.a};
    };
    const Vertex a = corner(-1, -1), b = corner(1, -1), d = corner(1, 1), e = corner(-1, 1);
    // Two triangles sharing the diagonal from a to d.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
  }
  program_.use();
  program_.set("uViewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  // Nearer surfaces still hide puffs, but puffs leave no depth that would cut holes in one
  // another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Depth writes have to come back on, because glClear leaves depth untouched while the mask is
  // off.
  glDepthMask(GL_TRUE);
}

}  // namespace desktop
