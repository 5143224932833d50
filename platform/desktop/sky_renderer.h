#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "engine/camera.h"
#include "engine/texture.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"

namespace desktop {

// What the sky looks like this frame, in screen colours.
struct SkyLook {
  engine::Vec3 zenith, horizon, sunColour;
  engine::Vec3 towardsSun;
  float time = 0;
  float coverage = 0.35f;  // share of the sky under cloud
};

SkyLook skyLook(const engine::Camera& camera, const engine::Vec3& lightDirection,
                const engine::Vec3& sunColour);

// The sky behind everything: drawn after the solid surfaces, on the pixels they left free.
class SkyRenderer {
 public:
  SkyRenderer();
  ~SkyRenderer();
  SkyRenderer(const SkyRenderer&) = delete;
  SkyRenderer& operator=(const SkyRenderer&) = delete;

  void draw(const engine::Mat4& viewProjection, const SkyLook& look, bool clouds, GpuCache& cache);
  // Gives a program that mirrors the sky the look's uniforms.
  static void setLook(GlProgram& program, const SkyLook& look);

 private:
  GlProgram clear_;
  GlProgram cloudy_;
  std::shared_ptr<engine::Texture> clouds_;
  GLuint emptyArray_ = 0;
  GLuint sampler_ = 0;
};

// Two tiling layers of fractal noise (red and green) the clouds are cut from.
std::shared_ptr<engine::Texture> cloudTexture();

}  // namespace desktop
