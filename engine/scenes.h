#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace engine {

class Scene;

// A background scene load: progress grows as the scene is staged and stops at 0.9 while
// activation is held back; done once the scene has replaced the current one.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual float progress() const = 0;
  virtual bool isDone() const = 0;
  virtual bool activationAllowed() const = 0;
  virtual void allowActivation(bool allow) = 0;
  virtual const std::string& sceneName() const = 0;
};

namespace Scenes {

// Replaces every scene at the end of the frame, except the objects kept across scene loads.
void load(const std::string& name);
std::shared_ptr<SceneLoad> loadInBackground(const std::string& name, bool allowActivation = true);
// Unloads a loaded or staged scene; the returned handle is done when it is gone.
std::shared_ptr<SceneLoad> unloadInBackground(const std::string& name);
std::string activeSceneName();
bool exists(const std::string& name);
std::vector<std::string> buildList();

// Root objects of the active scene and of the scene of kept objects.
std::vector<SceneObject*> rootObjects();
// Creates a root object in the active scene.
SceneObject& createObject(std::string name);

}  // namespace Scenes

// Active objects only, depth-first over the loaded scenes (kept objects included).
SceneObject* findWithTag(const std::string& tag);
std::vector<SceneObject*> findAllWithTag(const std::string& tag);
SceneObject* findByName(const std::string& name);
// Path lookup: "A/B/C" from a root; "//Name" the first object of that name anywhere,
// inactive ones included; "//Name/B/C" the path below the first such object that has it.
SceneObject* findByPath(const std::string& path);

}  // namespace engine
