/*
 * Thin calls through to the current Runtime, made without checking that one exists, so game code
 * can change and inspect scenes without holding it.
 */
#include "engine/scenes.h"

#include "platform/runtime.h"

namespace engine::Scenes {

void load(const std::string& name) {
  Runtime::current().loadNow(name);
}

std::shared_ptr<SceneLoad> loadInBackground(const std::string& name, bool allowActivation) {
  return Runtime::current().loadInBackground(name, allowActivation);
}

std::shared_ptr<SceneLoad> unloadInBackground(const std::string& name) {
  return Runtime::current().unloadInBackground(name);
}

std::string activeSceneName() {
  Scene* scene = Runtime::current().activeScene();
  return scene ? scene->name() : std::string();
}

bool exists(const std::string& name) {
  return Runtime::current().hasScene(name);
}
std::vector<std::string> buildList() {
  return Runtime::current().buildList();
}
std::vector<SceneObject*> rootObjects() {
  return Runtime::current().rootObjects();
}
// Needs an active scene: the pointer is used untested here, whereas activeSceneName gives an empty
// string when there is none.
SceneObject& createObject(std::string name) {
  return Runtime::current().activeScene()->createObject(std::move(name));
}

}  // namespace engine::Scenes
