#pragma once

// GLSL 3.30 core sources of the desktop renderer's programs.
namespace desktop::shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace desktop::shaders
