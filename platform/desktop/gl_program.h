/*
 * Wraps one OpenGL program object for its owner's lifetime: construct it with a context current,
 * call use(), then set uniforms by name before drawing.
 */
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/color.h"
#include "engine/math.h"

namespace desktop {

// A linked vertex + fragment program with its uniform locations looked up once.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name);
  ~GlProgram();
  // Two copies would both delete the same program.
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint location(const char* uniform);
  // The set() calls write to whichever program is in use, so use() must come first.
  void set(const char* uniform, int value);
  void set(const char* uniform, float value);
  void set(const char* uniform, const engine::Vec2& value);
  void set(const char* uniform, const engine::Vec3& value);
  void set(const char* uniform, const engine::Vec4& value);
  void set(const char* uniform, const engine::Color& value);
  void set(const char* uniform, const engine::Mat4& value);
  void set(const char* uniform, const glm::mat3& value);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace desktop
