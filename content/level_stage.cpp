#include "content/level_stage.h"

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/mesh.h"

namespace content {

void addSun(engine::Scene& scene) {
  engine::SceneObject& sun = scene.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<engine::DirectionalLight>();
}

engine::SceneObject& addMainCamera(engine::Scene& scene) {
  engine::SceneObject& camera = scene.createObject("MainCamera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 6, -12});
  camera.addComponent<engine::Camera>();
  camera.addComponent<engine::AudioListener>();
  return camera;
}

engine::SceneObject& mainCameraOf(engine::Scene& scene) {
  for (const auto& root : scene.roots())
    if (root->compareTag("MainCamera")) return *root;
  return addMainCamera(scene);
}

}  // namespace content
