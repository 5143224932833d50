#pragma once

#include "engine/math.h"

namespace engine {

// Translation times rotation times scale, built directly: the same entries as multiplying the
// three matrices out, without the products by zero and one.
inline Mat4 composeAffine(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace engine
