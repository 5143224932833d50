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
  // The sky's colour overhead; fog takes on the horizon's. As seen (sRGB).
  Color background{0.247f, 0.498f, 0.812f, 1};  // #3F7FCF
  bool fog = true;
  Color fogColor{0.749f, 0.847f, 0.933f, 1};  // #BFD8EE
  // Fog thickens with the square of the distance beyond `fogStart` metres: at the default
  // density it hides 70 % at a kilometre.
  float fogStart = 60.0f;
  float fogDensity = 0.00117f;
};

}  // namespace engine
