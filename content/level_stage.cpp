#include "content/level_stage.h"

#include "content/level_scenes.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "gameplay/offroad_camera_controller.h"
#include "gameplay/t_player_controller.h"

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
  // Far enough to see the mountains beyond a course's land, which the fog all but hides.
  camera.addComponent<engine::Camera>().farClip = 2500.0f;
  camera.addComponent<engine::AudioListener>();
  // Follow mode, trailing the vehicle close enough to read the ground ahead.
  auto& chase = camera.addComponent<OffroadCameraController>();
  chase.CustomCamera = true;
  chase.distance = 8.0f;
  chase.height = 3.2f;
  return camera;
}

engine::SceneObject& mainCameraOf(engine::Scene& scene) {
  for (const auto& root : scene.roots())
    if (root->compareTag("MainCamera")) return *root;
  return addMainCamera(scene);
}

std::vector<engine::Template> withLevelController(std::vector<engine::Template> vehicles) {
  for (engine::Template& vehicle : vehicles)
    vehicle.build = [inner = vehicle.build](engine::SceneObject& root) {
      if (inner) inner(root);
      if (!root.component<T_PlayerController>()) root.addComponent<T_PlayerController>();
    };
  return vehicles;
}

}  // namespace content
