#pragma once

#include <epoxy/gl.h>

namespace desktop {

// A sampler that magnifies smoothly, minifies with `minFilter` and wraps both ways with `wrap`.
// The caller deletes it.
GLuint makeSampler(GLint minFilter, GLint wrap);
// The same, repeating textures both ways.
GLuint repeatingSampler(GLint minFilter);

}  // namespace desktop
