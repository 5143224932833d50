#pragma once

#include "engine/color.h"
#include "engine/component.h"

namespace engine {

// A view into the scene from its object's transform; switched off, it draws nothing.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 1000.0f;
  int depth = 0;  // higher draws later, over lower ones
  Color background{0.55f, 0.72f, 0.9f, 1};
  bool fog = true;
  Color fogColor{0.7f, 0.78f, 0.85f, 1};
  float fogDensity = 0.004f;
};

}  // namespace engine
