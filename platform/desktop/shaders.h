#pragma once

// GLSL 3.30 core sources of the desktop renderer's programs.
#include <string>

namespace desktop::shaders {

// Features of the surface program, one bit each.
enum SurfaceFeature {
  kMainTexture = 1,
  kEmissionTexture = 2,
  kDetailTexture = 4,
  kShadows = 8,
  kSpecular = 16,
  kFog = 32,
  kSoftShadows = 64,
  kVertexLighting = 128,
  kNormalTexture = 256,
  kTerrain = 512,
  kWater = 1024,
  kReflect = 2048,
  kInstanced = 4096,
  kSingleLayer = 8192,    // a terrain of one layer
  kPackedLayers = 16384,  // a terrain's layers packed into one texture
};
inline constexpr int kSurfaceFeatureCount = 15;

// The surface program's vertex or fragment source with the given features.
std::string surfaceSource(int features, bool vertex);
std::string depthVertexSource(bool instanced);
extern const char* const kDepthFragment;
extern const char* const kScaleVertex;
extern const char* const kScaleFragment;
extern const char* const kScaleNearestFragment;
extern const char* const kSkyColourSource;
extern const char* const kSkyVertex;
// The sky's fragment source, with or without clouds.
std::string skySource(bool clouds);
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace desktop::shaders
