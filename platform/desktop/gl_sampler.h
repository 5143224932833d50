#pragma once

#include <epoxy/gl.h>

namespace desktop {

// A sampler that repeats textures both ways and magnifies them smoothly, minifying with
// `minFilter`. The caller deletes it.
GLuint repeatingSampler(GLint minFilter);

}  // namespace desktop
