/*
 * Stages what surrounds a course: light, main camera, vehicle recovery and the controller the
 * levels need on their vehicles. Steps find each other's objects by tag or name in the scene, so
 * their order matters: recovery looks for its button once, when it is added, and a button made
 * later stays unconnected.
 */
#include "content/level_stage.h"

#include "content/hud/recover_button.h"
#include "content/level_scenes.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/ui.h"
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
  // mainCameraOf finds the camera by this tag.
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
  // Only root objects are looked at, so the camera has to stay a root; moved under a parent it
  // would be missed and a second one added.
  for (const auto& root : scene.roots())
    if (root->compareTag("MainCamera")) return *root;
  return addMainCamera(scene);
}

namespace {
// Depth first, an object before its children; the first match wins, and null means there is none.
engine::SceneObject* findNamed(engine::SceneObject& object, const std::string& name) {
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (engine::SceneObject* found = findNamed(object.child(i), name)) return found;
  return nullptr;
}

engine::SceneObject* findNamed(engine::Scene& scene, const std::string& name) {
  for (const auto& root : scene.roots())
    if (engine::SceneObject* found = findNamed(*root, name)) return found;
  return nullptr;
}
}  // namespace

VehicleRecovery& addVehicleRecovery(engine::Scene& scene, std::vector<engine::Vec3> route,
                                    const std::string& land) {
  auto& recovery = scene.createObject("VehicleRecovery").addComponent<VehicleRecovery>();
  recovery.Route = std::move(route);
  recovery.GroundName = land;
  engine::SceneObject* button = findNamed(scene, kRecoverButtonName);
  auto* press = button ? button->component<engine::Button>() : nullptr;
  // With no button, or one lacking a Button component, recovery is still returned with its route
  // and land set; it just has no button to answer.
  if (!press) return recovery;
  recovery.RecoverButton = button;
  // The listener keeps a Ref and checks it at each press, so a press that finds the recovery gone
  // does nothing.
  press->addListener([ref = engine::Ref<VehicleRecovery>(recovery)] {
    if (VehicleRecovery* r = ref.get()) r->Recover();
  });
  return recovery;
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
