/*
 * Draws a collected frame: for each camera the shadow map, the solid surfaces, the sky, the soft
 * vehicle shadows, the transparent surfaces and the particles, in that order. When the quality's
 * pixel budget is below the window's size, the views go into a smaller texture first and are then
 * scaled up to the window. visibleSurfaces() picks what is worth drawing and the shader features
 * it needs; drawSurface() then binds program and material and issues the mesh. Lighting, the bound
 * program and a view number are kept as members between these steps, so drawCamera() has to set
 * them before any surface is drawn.
 */
#include "platform/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/time.h"
#include "platform/desktop/gl_sampler.h"
#include "platform/desktop/mesh_drawing.h"
#include "platform/desktop/shaders.h"
#include "platform/desktop/surface_look.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

// Surfaces keep a pointer to their material, so this one has to outlive the call; a static also
// builds it only once.
const engine::Material& defaultMaterial() {
  static const engine::Material material = [] {
    engine::Material m;
    m.name = "Default";
    m.color = {0.7f, 0.7f, 0.7f, 1};
    return m;
  }();
  return material;
}

// Compared in visibleSurfaces() with the radius of a bounding sphere on screen, not with its
// diameter.
constexpr float kSmallestPixels = 0.75f;
// The opaque surfaces are flushed in this many parts: the raster threads of Mesa's software
// renderer start on the nearer ones while the farther are still being set up. The sky or the
// transparent surfaces in a part of their own measured slower, so they go with the last.
constexpr std::ptrdiff_t kOpaqueParts = 3;
// How dark a vehicle's soft shadow is right under it, without and with shadow maps.
constexpr float kBlobStrength = 0.7f;
constexpr float kBlobStrengthWithMaps = 0.4f;

}  // namespace

// The sampler's minifying filter is only a starting value, as drawCamera() sets it from the
// quality for each view.
SceneRenderer::SceneRenderer(GpuCache& cache)
    : cache_(cache),
      scale_(shaders::kScaleVertex, shaders::kScaleFragment, "scale"),
      scaleNearest_(shaders::kScaleVertex, shaders::kScaleNearestFragment, "scale nearest") {
  // The full-screen triangle has no vertex buffer, but a core profile still needs a vertex array
  // bound to draw.
  glGenVertexArrays(1, &emptyArray_);
  sampler_ = repeatingSampler(GL_LINEAR_MIPMAP_LINEAR);
}

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteSamplers(1, &sampler_);
}

// triangles_ counts afresh for each frame on both paths; drawReducedView() resets it itself.
void SceneRenderer::draw(const SceneFrame& frame, engine::Vec2 window,
                         const RenderQuality& quality) {
  if (!reduces(frame, window, quality)) {
    triangles_ = 0;
    drawViews(frame, window, quality);
    return;
  }
  drawReducedView(frame, window, quality);
  showReducedView(window);
}

engine::Vec2 SceneRenderer::reducedSize(engine::Vec2 window, const RenderQuality& quality) const {
  const float budget = 1280.0f * 720.0f * quality.pixelBudget;
  const float scale = std::min(1.0f, std::sqrt(budget / std::max(window.x * window.y, 1.0f)));
  // So close to full size, the saving would not be worth the extra scaling pass. Returning the
  // window unchanged is also what lets reduces() compare for exact equality.
  if (scale > 0.97f) return window;
  return {std::max(1.0f, std::floor(window.x * scale)),
          std::max(1.0f, std::floor(window.y * scale))};
}

// Without cameras there is nothing but a clear to do, so the window is cleared directly.
bool SceneRenderer::reduces(const SceneFrame& frame, engine::Vec2 window,
                            const RenderQuality& quality) const {
  return !frame.cameras.empty() && reducedSize(window, quality) != window;
}

void SceneRenderer::drawReducedView(const SceneFrame& frame, engine::Vec2 window,
                                    const RenderQuality& quality) {
  triangles_ = 0;
  const engine::Vec2 size = reducedSize(window, quality);
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // The target is kept from frame to frame and remade only when the reduced size changes.
  if (!scaled_ || scaled_->width() != w || scaled_->height() != h)
    scaled_ = std::make_unique<RenderTarget>(w, h, true);
  scaled_->bind();
  // Kept for showReducedView(), which is not given the quality.
  smoothScaling_ = quality.smoothScaling;
  drawViews(frame, size, quality);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  // The raster threads of Mesa's software renderer start on the view now, while the caller
  // goes on with other work; they only start on what has been flushed.
  glFlush();
}

// Needs a view from drawReducedView() and draws into the framebuffer bound at the time of the
// call.
void SceneRenderer::showReducedView(engine::Vec2 window) {
  // A textured triangle, not a framebuffer blit: Mesa's software blit with filtering is
  // many times slower than drawing.
  glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  GlProgram& scale = smoothScaling_ ? scale_ : scaleNearest_;
  scale.use();
  scale.set("uPicture", 0);
  // How far to move in the picture for one window pixel: 640 over 1920 is a third of a picture
  // pixel.
  if (!smoothScaling_)
    scale.set("uStep", engine::Vec2{static_cast<float>(scaled_->width()) / window.x,
                                    static_cast<float>(scaled_->height()) / window.y});
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, scaled_->colourTexture());
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // The software renderer's raster threads scale the picture while the interface is drawn.
  glFlush();
}

void SceneRenderer::drawViews(const SceneFrame& frame, engine::Vec2 viewport,
                              const RenderQuality& quality) {
  glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  // With a camera the sky covers every pixel: only depth needs clearing then.
  glClear(frame.cameras.empty() ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
  // Only the first camera draws the sky. Later ones clear depth alone, so their surfaces lie over
  // the picture already there.
  bool first = true;
  for (const CameraView& camera : frame.cameras) {
    drawCamera(frame, camera, viewport, quality, first);
    first = false;
  }
}

// Programs are compiled on first use and kept by their feature bits, so a combination not seen
// before costs a compile in the middle of a frame. The texture units are set once because uniforms
// stay with their program.
GlProgram& SceneRenderer::program(int features) {
  auto& slot = programs_[features];
  if (!slot) {
    slot = std::make_unique<GlProgram>(shaders::surfaceSource(features, true).c_str(),
                                       shaders::surfaceSource(features, false).c_str(), "surface");
    slot->use();
    setSurfaceUnits(*slot);
  }
  return *slot;
}

std::vector<SceneRenderer::Surface> SceneRenderer::visibleSurfaces(
    const SceneFrame& frame, const View& view, const RenderQuality& quality) const {
  const bool fog = quality.fog && view.camera->fog;
  std::vector<Surface> surfaces;
  surfaces.reserve(frame.items.size());
  for (const DrawItem& item : frame.items) {
    const GpuMesh* mesh = cache_.mesh(*item.mesh);
    // A flattened matrix also has no inverse, which drawSurface() needs for the normals.
    if (!mesh || std::abs(glm::determinant(glm::mat3(item.model))) < 1e-12f)
      continue;  // nothing to draw, or scaled to nothing
    const engine::Material& material = item.material ? *item.material : defaultMaterial();
    const int features =
        surfaceFeatures(material, quality, view.shadows, fog, item.instances != nullptr);
    // The distance of 0 sorts instanced items to the front of the solid surfaces and to the end of
    // the transparent ones.
    if (item.instances) {
      // Its cells are culled one by one when it is drawn.
      surfaces.push_back({&item, mesh, &material, features, 0});
      continue;
    }
    // The longest axis decides, so the sphere still encloses an unevenly scaled mesh: a radius of
    // 2 under a scale of 1, 3, 1 becomes 6.
    const float scale =
        std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                  glm::length(Vec3(item.model[2]))});
    const Vec3 centre = Vec3(item.model * Vec4(mesh->centre, 1));
    const float radius = mesh->radius * scale;
    if (!inView(view.viewProjection, centre, radius)) continue;
    // Smaller than a pixel: costs as much to draw as a large thing and shows nothing.
    const float distance = glm::length(centre - view.position);
    // With 600 pixels per radian, a radius of 0.1 at a distance of 200 covers 0.3 pixels and is
    // skipped. The first test keeps things whose sphere the camera is inside, and avoids dividing
    // by zero.
    if (distance > radius && radius / distance * view.pixelsPerRadian < kSmallestPixels) continue;
    surfaces.push_back({&item, mesh, &material, features, distance});
  }
  return surfaces;
}

// Works out once per camera the values that useProgram() uploads and the sky draws with. Without a
// light in the frame a default one gives the colours, but the direction still comes from the
// frame.
void SceneRenderer::light(const SceneFrame& frame, const engine::Camera& c) {
  const engine::DirectionalLight fallback;
  const engine::DirectionalLight& sun = frame.light ? *frame.light : fallback;
  const Vec3 sunColour = linear(sun.color) * sun.intensity;
  const SkyLook sky = skyLook(c, frame.lightDirection, seen(sun.color) * sun.intensity);
  // Far ground fades into the sky's own horizon, which the sun's height tints.
  lighting_ = {frame.lightDirection,
               sunColour,
               linear(sun.ambient),
               linear(sun.groundAmbient),
               c.fog ? sky.horizon : seen(c.fogColor),
               {c.fogStart, c.fogDensity},
               sky};
  lighting_.sky.time = engine::Time::sinceStart();
}

void SceneRenderer::drawCamera(const SceneFrame& frame, const CameraView& camera,
                               engine::Vec2 viewport, const RenderQuality& quality, bool first) {
  const engine::Camera& c = *camera.camera;
  const float aspect = viewport.x / std::max(viewport.y, 1.0f);
  // Kept away from 0 and 180 degrees, where the tangent used below vanishes or grows without
  // bound.
  const float fov = glm::radians(std::clamp(c.fieldOfView, 1.0f, 179.0f));
  const Mat4 projection = glm::perspectiveLH_NO(fov, aspect, std::max(c.nearClip, 0.001f),
                                                std::max(c.farClip, c.nearClip + 0.01f));
  // The last value turns size over distance into pixels: a viewport 720 high with a field of view
  // of 60 degrees gives about 624. Culling and mesh drawing both rely on it.
  View view{projection * glm::inverse(camera.pose), Vec3(camera.pose[3]), &c, false,
            viewport.y / (2 * std::tan(fov / 2))};
  view.shadows = quality.shadows && !frame.items.empty();
  if (view.shadows) {
    shadows_.render(frame, camera, cache_, instances_, quality.shadowMapSize, quality.shadowRange);
    // The shadow map is drawn at its own size, so the view's viewport has to be set again.
    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
  }
  if (!first) glClear(GL_DEPTH_BUFFER_BIT);
  light(frame, c);
  // A new number makes the stamps in programView_ stale, so each program gets this view's uniforms
  // when it is next used.
  ++viewNumber_;
  // Other passes bind programs without telling current_, so it is cleared to make the next surface
  // bind its own.
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER,
                      quality.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, view.shadows ? shadows_.texture() : 0);
  // A bound sampler overrides the texture's own settings, so the shadow map's unit is left out.
  for (int unit = 0; unit < kSurfaceUnits; ++unit)
    if (unit != kShadowUnit) glBindSampler(static_cast<GLuint>(unit), sampler_);

  auto surfaces = visibleSurfaces(frame, view, quality);
  // Solid surfaces end up before split and transparent ones from it on. The iterator stays valid
  // because the vector is not resized afterwards.
  const auto split = std::stable_partition(
      surfaces.begin(), surfaces.end(), [](const Surface& s) { return !s.material->transparent; });
  // Near to far lets the depth test skip hidden pixels before they are shaded.
  std::sort(surfaces.begin(), split,
            [](const Surface& a, const Surface& b) { return a.distance < b.distance; });
  // Transparent surfaces go far to near, as each blends with what is already behind it.
  std::sort(split, surfaces.end(),
            [](const Surface& a, const Surface& b) { return a.distance > b.distance; });
  drawOpaque(surfaces.begin(), split, view);
  // After the solid surfaces, the sky shades only the pixels they left free.
  if (first) {
    sky_.draw(view.viewProjection, lighting_.sky, quality.clouds, cache_);
    current_ = nullptr;
  }
  blobs_.draw(frame, cache_, view.viewProjection,
              view.shadows ? kBlobStrengthWithMaps : kBlobStrength);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still hidden by solid ones in front, but do not block the particles
  // drawn after them.
  glDepthMask(GL_FALSE);
  for (auto it = split; it != surfaces.end(); ++it) drawSurface(*it, view);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  particles_.draw(frame.particles, view.viewProjection, camera.pose, c, quality.fog && c.fog);
  glBindVertexArray(0);
  // Left bound, the samplers would override the filtering of textures drawn later by other code.
  for (int unit = 0; unit < kSurfaceUnits; ++unit) glBindSampler(static_cast<GLuint>(unit), 0);
}

// Flushes after each third except the last, whose commands go out with later work. For 10 surfaces
// that is after the 4th (4 x 3 reaches 10) and after the 7th (7 x 3 reaches 20).
void SceneRenderer::drawOpaque(std::vector<Surface>::const_iterator first,
                               std::vector<Surface>::const_iterator last, const View& view) {
  const std::ptrdiff_t count = last - first;
  std::ptrdiff_t part = 1;
  for (auto it = first; it != last; ++it) {
    drawSurface(*it, view);
    const std::ptrdiff_t drawn = it - first + 1;
    if (part < kOpaqueParts && drawn < count && drawn * kOpaqueParts >= count * part) {
      glFlush();
      ++part;
    }
  }
}

void SceneRenderer::useProgram(const Surface& surface, const View& view) {
  GlProgram& p = program(surface.features);
  if (&p != current_) {
    p.use();
    current_ = &p;
  }
  // Uniforms survive a switch to another program and back, so the values shared by a whole view
  // are uploaded once per program and view. Anything that differs between surfaces must be set in
  // drawSurface() instead, or it would stay at the first surface's value.
  auto& stamp = programView_[surface.features];
  if (stamp == viewNumber_) return;
  stamp = viewNumber_;
  p.set("uViewProjection", view.viewProjection);
  p.set("uCameraPosition", view.position);
  p.set("uLightDirection", lighting_.direction);
  p.set("uLightColor", lighting_.colour);
  p.set("uSkyAmbient", lighting_.skyAmbient);
  p.set("uGroundAmbient", lighting_.groundAmbient);
  p.set("uFogColor", lighting_.fogColour);
  p.set("uFog", lighting_.fog);
  p.set("uTime", lighting_.sky.time);
  // Without shadows the matrix is just the identity, so no matrix from an earlier shadow pass is
  // passed on.
  p.set("uLightMatrix", view.shadows ? shadows_.lightMatrix() : Mat4(1.0f));
  p.set("uShadowTexel", shadows_.texel());
  if (surface.features & shaders::kReflect) SkyRenderer::setLook(p, lighting_.sky);
}

void SceneRenderer::drawSurface(const Surface& surface, const View& view) {
  // Has to come first: it sets current_, which the lines below write their uniforms to.
  useProgram(surface, view);
  GlProgram& p = *current_;
  const Mat4& model = surface.item->model;
  bindMaterial(*surface.material, surface.features, p, cache_);
  p.set("uModel", model);
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling, where
  // the model matrix itself would tilt them.
  p.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  // A mirrored object turns its triangles' winding around.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
  if (surface.item->instances) {
    triangles_ += instances_.draw(*surface.item->instances, *surface.mesh, model,
                                  {view.viewProjection, view.position, view.pixelsPerRadian});
    return;
  }
  triangles_ +=
      drawMesh(*surface.mesh, model, view.viewProjection, view.position, view.pixelsPerRadian);
}

}  // namespace desktop
