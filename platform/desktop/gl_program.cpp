/*
 * Compiles and links shader pairs and sends uniform values to them. The constructor either leaves
 * a linked program in id_ or throws with the driver's log, so the other methods need no check.
 * Each set() overload finds its uniform through location(), which asks the driver once per name
 * and then answers from a map.
 */
#include "platform/desktop/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace desktop {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero and is 0 when there is no log; at least one
  // zeroed byte makes text.data() a valid empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum kind, const char* source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader, so it is read before the shader is deleted.
    const std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader ") + name + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, name);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; the driver frees it when the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = infoLog(id_, true);
    // A throwing constructor never reaches the destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("program ") + name + " does not link: " + log);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

GLint GlProgram::location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint found = glGetUniformLocation(id_, uniform);
  // A name the program lacks gives -1, which is remembered too; glUniform calls ignore that
  // location, so setting such a uniform does nothing.
  locations_.emplace(uniform, found);
  return found;
}

void GlProgram::set(const char* uniform, int value) {
  glUniform1i(location(uniform), value);
}
void GlProgram::set(const char* uniform, float value) {
  glUniform1f(location(uniform), value);
}
void GlProgram::set(const char* uniform, const engine::Vec2& value) {
  glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* uniform, const engine::Vec3& value) {
  glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* uniform, const engine::Vec4& value) {
  glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}
void GlProgram::set(const char* uniform, const engine::Color& value) {
  glUniform4f(location(uniform), value.r, value.g, value.b, value.a);
}
void GlProgram::set(const char* uniform, const engine::Mat4& value) {
  // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL expects.
  glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::set(const char* uniform, const glm::mat3& value) {
  glUniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace desktop
