/*
 * Creates sampler objects, whose filter and wrap settings replace those of the texture bound to
 * the same unit, so one texture can be sampled in several ways.
 */
#include "platform/desktop/gl_sampler.h"

namespace desktop {

GLuint makeSampler(GLint minFilter, GLint wrap) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

GLuint repeatingSampler(GLint minFilter) {
  return makeSampler(minFilter, GL_REPEAT);
}

}  // namespace desktop
