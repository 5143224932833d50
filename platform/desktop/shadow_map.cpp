#include "platform/desktop/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/desktop/mesh_drawing.h"
#include "platform/desktop/shaders.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;

namespace {
// Casters pick their detail as the camera at 720 rows sees them: the map is not sharper.
constexpr float kDetailScale = 620.0f;
}  // namespace

ShadowMap::ShadowMap()
    : program_(shaders::depthVertexSource(false).c_str(), shaders::kDepthFragment, "depth"),
      instanced_(shaders::depthVertexSource(true).c_str(), shaders::kDepthFragment,
                 "instanced depth") {
  glGenFramebuffers(1, &framebuffer_);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  // The name stays 0 until the first resize(), and GL ignores 0 here.
  glDeleteTextures(1, &depth_);
}

void ShadowMap::resize(int size) {
  if (size == size_) return;
  size_ = size;
  if (!depth_) glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of a depth comparison instead of the depth, so shaders need a shadow
  // sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

void ShadowMap::render(const SceneFrame& frame, const CameraView& view, GpuCache& cache,
                       InstanceBatches& instances, int size, float range) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  resize(size);
  const Vec3 forward = Vec3(view.pose[2]);
  const Vec3 centre = Vec3(view.pose[3]) + forward * (range * 0.45f);
  const Vec3 direction = frame.lightDirection;
  const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const float radius = range * 0.6f;
  Mat4 lightView = glm::lookAtLH(centre - direction * 200.0f, centre, up);
  // Whole texels only, so the shadows' edges stay put while the camera moves.
  const float texelWorld = 2.0f * radius / static_cast<float>(size);
  Vec3 origin = Vec3(lightView * glm::vec4(0, 0, 0, 1));
  const Vec3 snapped{std::round(origin.x / texelWorld) * texelWorld,
                     std::round(origin.y / texelWorld) * texelWorld, origin.z};
  lightView = glm::translate(Mat4(1.0f), snapped - origin) * lightView;
  lightMatrix_ = glm::orthoLH_NO(-radius, radius, -radius, radius, 1.0f, 400.0f) * lightView;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // The faces turned to the sun are the nearest to it: the ones turned away change nothing in
  // the map and would cost as much to set up and bin as the rest.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  for (GlProgram* p : {&program_, &instanced_}) {
    p->use();
    p->set("uLightMatrix", lightMatrix_);
  }
  const Vec3 eye = Vec3(view.pose[3]);
  for (const DrawItem& item : frame.items) {
    // Ground never casts: gentle hills shading themselves is not worth drawing the whole
    // ground a second time from the sun.
    if (!item.castShadows ||
        (item.material &&
         (item.material->transparent || item.material->kind == engine::MaterialKind::Terrain)))
      continue;
    const GpuMesh* mesh = cache.mesh(*item.mesh);
    if (!mesh) continue;
    GlProgram& p = item.instances ? instanced_ : program_;
    p.use();
    p.set("uModel", item.model);
    // A mirrored object turns its triangles' winding around.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
    if (item.instances)
      instances.draw(*item.instances, *mesh, item.model, {lightMatrix_, eye, kDetailScale, 0.5f});
    else
      drawMesh(*mesh, item.model, lightMatrix_, eye, kDetailScale);
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace desktop
