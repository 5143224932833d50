#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/desktop/shaders.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

engine::Material& defaultMaterial() {
  static engine::Material material = [] {
    engine::Material m;
    m.name = "Default";
    m.color = {0.7f, 0.7f, 0.7f, 1};
    return m;
  }();
  return material;
}

Vec3 rgb(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// Whether a bounding sphere lies at least partly inside the view volume.
bool inView(const Mat4& viewProjection, const Vec3& centre, float radius) {
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                          m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (const Vec4& p : planes) {
    const float length = glm::length(Vec3(p));
    if (glm::dot(Vec3(p), centre) + p.w < -radius * length) return false;
  }
  return true;
}

Vec4 slotTransform(const engine::Material& material, const std::string& slot) {
  const engine::Vec2 scale = material.textureScale(slot);
  const engine::Vec2 offset = material.textureOffset(slot);
  return {scale.x, scale.y, offset.x, offset.y};
}

}  // namespace

SceneRenderer::SceneRenderer(GpuCache& cache)
    : cache_(cache),
      surface_(shaders::kSurfaceVertex, shaders::kSurfaceFragment, "surface"),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment, "sky") {
  glGenVertexArrays(1, &emptyArray_);
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteSamplers(1, &sampler_);
}

void SceneRenderer::draw(const SceneFrame& frame, engine::Vec2 viewport,
                         const RenderQuality& quality) {
  triangles_ = 0;
  glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  bool first = true;
  for (const CameraView& camera : frame.cameras) {
    drawCamera(frame, camera, viewport, quality, first);
    first = false;
  }
}

void SceneRenderer::drawCamera(const SceneFrame& frame, const CameraView& camera,
                               engine::Vec2 viewport, const RenderQuality& quality, bool first) {
  const engine::Camera& c = *camera.camera;
  const float aspect = viewport.x / std::max(viewport.y, 1.0f);
  const Mat4 projection =
      glm::perspectiveLH_NO(glm::radians(std::clamp(c.fieldOfView, 1.0f, 179.0f)), aspect,
                            std::max(c.nearClip, 0.001f), std::max(c.farClip, c.nearClip + 0.01f));
  View view{projection * glm::inverse(camera.pose), Vec3(camera.pose[3]), &c, false};
  view.shadows = quality.shadows && !frame.items.empty();
  if (view.shadows) {
    shadows_.render(frame, camera, cache_, quality.shadowMapSize, quality.shadowRange);
    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  if (first) drawSky(view);
  prepareSurfaces(frame, view, quality);
  std::vector<const DrawItem*> transparent;
  for (const DrawItem& item : frame.items) {
    const auto* material = item.renderer->material.get();
    if (material && material->transparent)
      transparent.push_back(&item);
    else
      drawItem(item, view, quality);
  }
  std::sort(transparent.begin(), transparent.end(), [&](const DrawItem* a, const DrawItem* b) {
    return glm::length(Vec3(a->model[3]) - view.position) >
           glm::length(Vec3(b->model[3]) - view.position);
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem* item : transparent) drawItem(*item, view, quality);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  particles_.draw(frame.particles, view.viewProjection, camera.pose, c, quality.fog && c.fog);
  glBindVertexArray(0);
  for (int unit = 0; unit < 4; ++unit) glBindSampler(static_cast<GLuint>(unit), 0);
}

void SceneRenderer::drawSky(const View& view) {
  const engine::Camera& c = *view.camera;
  const Vec3 zenith = rgb(c.background);
  const Vec3 horizon = c.fog ? rgb(c.fogColor) : glm::mix(zenith, Vec3(1), 0.35f);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  sky_.use();
  sky_.set("uInverseViewProjection", glm::inverse(view.viewProjection));
  sky_.set("uZenith", zenith);
  sky_.set("uHorizon", horizon);
  sky_.set("uGround", horizon * 0.8f);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void SceneRenderer::prepareSurfaces(const SceneFrame& frame, const View& view,
                                    const RenderQuality& quality) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  surface_.use();
  surface_.set("uViewProjection", view.viewProjection);
  surface_.set("uCameraPosition", view.position);
  const engine::DirectionalLight* light = frame.light;
  const float intensity = light ? light->intensity : 1.0f;
  surface_.set("uLightDirection", frame.lightDirection);
  surface_.set("uLightColor", (light ? rgb(light->color) : Vec3(1, 0.97f, 0.9f)) * intensity);
  surface_.set("uAmbient", light ? rgb(light->ambient) : Vec3(0.45f, 0.5f, 0.6f));
  const bool fog = quality.fog && view.camera->fog;
  surface_.set("uFogColor", rgb(view.camera->fogColor));
  surface_.set("uFogDensity", fog ? view.camera->fogDensity : 0.0f);
  surface_.set("uMainTexture", 0);
  surface_.set("uEmissionTexture", 1);
  surface_.set("uDetailTexture", 2);
  surface_.set("uShadowMap", 3);
  surface_.set("uLightMatrix", view.shadows ? shadows_.lightMatrix() : Mat4(1.0f));
  surface_.set("uShadowTexel", shadows_.texel());
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, view.shadows ? shadows_.texture() : 0);
  for (int unit = 0; unit < 3; ++unit) glBindSampler(static_cast<GLuint>(unit), sampler_);
}

int SceneRenderer::bindSlots(const engine::Material& material, const RenderQuality& quality) {
  int flags = 0;
  const char* slots[3] = {"main", "emission", "detail"};
  for (int unit = 0; unit < 3; ++unit) {
    auto texture = material.texture(slots[unit]);
    if (!texture || (unit == 2 && !quality.detailMaps)) continue;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    cache_.texture(texture, true);
    flags |= 1 << unit;
  }
  if (flags & 1) surface_.set("uMainTransform", slotTransform(material, "main"));
  if (flags & 2) surface_.set("uEmissionTransform", slotTransform(material, "emission"));
  if (flags & 4) surface_.set("uDetailTransform", slotTransform(material, "detail"));
  return flags;
}

void SceneRenderer::drawItem(const DrawItem& item, const View& view, const RenderQuality& quality) {
  const GpuMesh* mesh = cache_.mesh(item.renderer->mesh);
  if (!mesh) return;
  const Vec3 scale{glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                   glm::length(Vec3(item.model[2]))};
  const float determinant = glm::determinant(glm::mat3(item.model));
  if (std::abs(determinant) < 1e-12f) return;  // scaled to nothing
  const Vec3 centre = Vec3(item.model * Vec4(mesh->centre, 1));
  if (!inView(view.viewProjection, centre, mesh->radius * std::max({scale.x, scale.y, scale.z})))
    return;
  const engine::Material& material =
      item.renderer->material ? *item.renderer->material : defaultMaterial();
  int flags = bindSlots(material, quality);
  if (view.shadows) flags |= 8;
  if (quality.specular && material.smoothness > 0) flags |= 16;
  if (quality.fog && view.camera->fog) flags |= 32;
  surface_.set("uFlags", flags);
  surface_.set("uModel", item.model);
  surface_.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
  surface_.set("uColor", material.color);
  surface_.set("uEmission", rgb(material.emission));
  surface_.set("uSmoothness", material.smoothness);
  // A mirrored object turns its triangles' winding around.
  glFrontFace(determinant < 0 ? GL_CCW : GL_CW);
  glBindVertexArray(mesh->vertexArray);
  glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  triangles_ += mesh->indexCount / 3;
}

}  // namespace desktop
