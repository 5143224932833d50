#pragma once

#include "engine/material.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/render_quality.h"

namespace desktop {

// Texture units of the surface program.
enum SurfaceUnit {
  kMainUnit = 0,
  kNormalUnit = 1,
  kEmissionUnit = 2,
  kDetailUnit = 3,
  kShadowUnit = 4,
  kLayerMainUnit = 5,    // four of them
  kLayerNormalUnit = 9,  // four of them
  kSurfaceUnits = 13,
};

// The surface program's features a material needs at a quality level.
int surfaceFeatures(const engine::Material& material, const RenderQuality& quality, bool shadows,
                    bool fog, bool instanced);
// Binds the material's textures for those features and sets its own uniforms.
void bindMaterial(const engine::Material& material, int features, GlProgram& program,
                  GpuCache& cache);
// Which sampler unit each of the program's texture uniforms reads.
void setSurfaceUnits(GlProgram& program);
// An sRGB colour in the linear terms light is added up in (see the surface program).
engine::Vec3 linear(const engine::Color& colour);
// The colour as seen (the terms materials are given to the surface program in).
engine::Vec3 seen(const engine::Color& colour);

}  // namespace desktop
