#pragma once

// GLSL 3.30 core sources of the programs that draw widgets and developer panels.

namespace desktop::shaders {

extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace desktop::shaders
