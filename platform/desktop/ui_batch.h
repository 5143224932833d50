#pragma once

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/desktop/gl_program.h"

namespace desktop {

enum class UiProgram { Flat, Image, Text, Shape };
inline constexpr int kUiProgramCount = 4;

// One corner of a widget quad in window pixels; the shape fields matter to the shape program
// only (see ui_shaders.h).
struct UiVertex {
  float x, y, u, v;
  float r, g, b, a;
  float localX = 0, localY = 0, halfWidth = 0, halfHeight = 0;
  float radius = 0, softness = 0, outlineWidth = 0;
  float outlineR = 0, outlineG = 0, outlineB = 0, outlineA = 0;
  // A shadow's caster: where it lies from the shadow's centre, its corner radius, and 1 when
  // there is one; the shadow is left out under it.
  float holeX = 0, holeY = 0, holeRadius = 0, hasHole = 0;
};

// Collects widget quads in drawing order and draws each run of quads that share a program and
// a texture at once.
class UiBatch {
 public:
  UiBatch();
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  // Binds what the quads need; `window` is the framebuffer's size in pixels.
  void begin(float windowWidth, float windowHeight);
  // Corners in order bottom-left, bottom-right, top-right, top-left. A mipmapped texture is
  // sampled between its levels, so pictures drawn small stay smooth.
  void add(UiProgram program, GLuint texture, const std::array<UiVertex, 4>& corners,
           bool mipmapped = false);
  // Draws what is collected; the next quads start a new run.
  void flush();
  void end();

 private:
  std::array<std::unique_ptr<GlProgram>, kUiProgramCount> programs_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint sampler_ = 0;
  GLuint mipSampler_ = 0;
  std::vector<UiVertex> vertices_;
  UiProgram program_ = UiProgram::Flat;
  GLuint texture_ = 0;
  bool mipmapped_ = false;
  float windowWidth_ = 1, windowHeight_ = 1;
};

}  // namespace desktop
