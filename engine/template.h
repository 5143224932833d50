#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/scene_object.h"

namespace engine {

class Scene;

// A named recipe that builds an object tree; placing a copy runs it on a fresh root object.
struct Template {
  std::string name;
  std::function<void(SceneObject& root)> build;
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

// Places a copy of a template in the active scene (or under a parent) at a world pose; the
// copy's components are created at once when it is active.
SceneObject& placeCopy(const Template& recipe, const Vec3& position, const Quat& rotation,
                       SceneObject* parent = nullptr);
SceneObject& placeCopy(const Template& recipe, SceneObject* parent = nullptr);
// Places a copy in a given scene, such as one being staged by a scene recipe.
SceneObject& placeCopyIn(Scene& scene, const Template& recipe, const Vec3& position,
                         const Quat& rotation);

}  // namespace engine
