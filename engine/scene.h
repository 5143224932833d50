#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace engine {

// A loaded (or staged) scene: it owns its root objects.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  SceneObject& createObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // Live scenes deliver lifecycle callbacks; a scene being staged does not yet.
  bool isLive() const { return live_; }

 private:
  friend class SceneObject;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool live_ = false;
};

// How a scene of the build list is made: one or more staging steps run one per frame during a
// background load (all at once for an immediate load).
struct SceneRecipe {
  std::string name;
  std::vector<std::function<void(Scene&)>> steps;
};

}  // namespace engine
