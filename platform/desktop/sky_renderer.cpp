/*
 * Works out the sky's colours from the camera and the sun, and paints them with one triangle over
 * the whole screen. skyLook() makes the look, the caller may add time and coverage, and draw()
 * picks the clear or the cloudy program. Programs that mirror the sky get the same colours through
 * setLook().
 */
#include "platform/desktop/sky_renderer.h"

#include "platform/desktop/tiling_noise.h"

#include "platform/desktop/gl_sampler.h"
#include "platform/desktop/shaders.h"
#include "platform/desktop/surface_look.h"

namespace desktop {

using engine::Vec3;

namespace {

void fillClouds(engine::Texture& texture) {
  const int size = texture.width();
  auto& pixels = texture.pixels();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The layers span 4 and 16 units, and the same figure is the second argument; change both
      // together or the picture stops tiling.
      const glm::vec2 p = glm::vec2(x, y) / static_cast<float>(size);
      const float a = tilingNoise(p * 4.0f, 4.0f, 6);
      const float b = tilingNoise(p * 16.0f + 17.0f, 16.0f, 4);
      const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
      // Clamped first, since a value outside 0 to 1 would not fit the byte.
      pixels[at] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
      pixels[at + 1] = static_cast<std::uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255);
      pixels[at + 2] = 0;
      pixels[at + 3] = 255;
    }
  }
}

}  // namespace

// fillClouds() takes the width for both sides, so the picture has to be square.
std::shared_ptr<engine::Texture> cloudTexture() {
  return engine::Texture::procedural("sky-clouds-3", 256, 256, fillClouds);
}

SkyLook skyLook(const engine::Camera& camera, const Vec3& lightDirection, const Vec3& sunColour) {
  SkyLook look;
  look.zenith = seen(camera.background);
  // With fog the horizon takes its colour, so distant ground fades into the sky without a seam.
  look.horizon = camera.fog ? seen(camera.fogColor) : glm::mix(look.zenith, Vec3(1), 0.35f);
  look.sunColour = sunColour;
  look.towardsSun = -lightDirection;
  // The authored colours are the day's. As the sun sinks the light crosses more air: the
  // horizon warms and the zenith deepens; once it is down the whole sky dims towards dusk.
  const float height = look.towardsSun.y;  // the sine of the sun's elevation
  // At height 0.25 low is 0.5 and down is 0: the zenith keeps 0.86 of its colour. At -0.2 both are
  // 1, leaving the zenith 0.72 * 0.3, about 0.22.
  const float low = 1 - glm::smoothstep(0.05f, 0.45f, height);
  const float down = 1 - glm::smoothstep(-0.2f, 0.02f, height);
  const Vec3 kLowSunWarmth{1.25f, 0.82f, 0.6f};
  look.horizon =
      glm::mix(look.horizon, glm::min(look.horizon * kLowSunWarmth, Vec3(1)), low * 0.7f);
  look.zenith *= glm::mix(1.0f, 0.72f, low);
  const float dim = glm::mix(1.0f, 0.3f, down);
  look.horizon *= dim;
  look.zenith *= dim;
  return look;
}

SkyRenderer::SkyRenderer()
    : clear_(shaders::kSkyVertex, shaders::skySource(false).c_str(), "sky"),
      cloudy_(shaders::kSkyVertex, shaders::skySource(true).c_str(), "cloudy sky"),
      clouds_(cloudTexture()) {
  // The core profile draws nothing without a vertex array bound, even when the shader needs only
  // gl_VertexID.
  glGenVertexArrays(1, &emptyArray_);
  sampler_ = repeatingSampler(GL_LINEAR);
}

SkyRenderer::~SkyRenderer() {
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteSamplers(1, &sampler_);
}

void SkyRenderer::setLook(GlProgram& program, const SkyLook& look) {
  program.set("uZenith", look.zenith);
  program.set("uHorizon", look.horizon);
  program.set("uSunDirection", look.towardsSun);
  program.set("uSunColor", look.sunColour);
}

void SkyRenderer::draw(const engine::Mat4& viewProjection, const SkyLook& look, bool clouds,
                       GpuCache& cache) {
  glEnable(GL_DEPTH_TEST);
  // The triangle sits at depth 1, the same as a cleared pixel, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  GlProgram& program = clouds ? cloudy_ : clear_;
  program.use();
  program.set("uInverseViewProjection", glm::inverse(viewProjection));
  setLook(program, look);
  if (clouds) {
    glActiveTexture(GL_TEXTURE0);
    cache.texture(clouds_, true);
    glBindSampler(0, sampler_);
    program.set("uClouds", 0);
    program.set("uTime", look.time);
    program.set("uCoverage", look.coverage);
  }
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // A bound sampler overrides the filtering of whatever texture uses unit 0 next. Depth writes
  // must return too, or later depth clears do nothing.
  glBindSampler(0, 0);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace desktop
