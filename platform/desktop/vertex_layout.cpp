/*
 * Describes interleaved float vertices to the currently bound vertex array and array buffer,
 * numbering the attributes from 0.
 */
#include "platform/desktop/vertex_layout.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <numeric>

namespace desktop {

void describeFloatAttributes(std::initializer_list<int> componentCounts) {
  const auto stride = static_cast<GLsizei>(
      std::accumulate(componentCounts.begin(), componentCounts.end(), 0) * sizeof(float));
  GLuint index = 0;
  std::uintptr_t offset = 0;
  for (int count : componentCounts) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    // Counts of {2, 2, 4} give a stride of 32 bytes and offsets 0, 8 and 16.
    offset += static_cast<std::uintptr_t>(count) * sizeof(float);
    ++index;
  }
}

}  // namespace desktop
