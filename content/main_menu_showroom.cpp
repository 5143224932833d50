#include <algorithm>

#include "content/garage_models.h"
#include "content/main_menu_parts.h"
#include "content/native_ad_billboard.h"
#include "core/vehicle_paint.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "gameplay/offroad_camera_controller.h"
#include "menu/cam_lerp.h"

namespace content::main_menu {

using engine::SceneObject;
using engine::Vec3;

namespace {
// Below the vehicle's middle, so the vehicle sits above the menu's buttons on screen.
const Vec3 kTarget{0, 0.3f, 0};

SceneObject& lookingAt(SceneObject& o, Vec3 position) {
  o.transform().setPosition(position);
  o.transform().setRotation(engine::lookRotation(kTarget - position));
  return o;
}

void addFloor(SceneObject& showroom) {
  SceneObject& floor = showroom.createChild("Floor");
  floor.transform().setLocalScale({3, 1, 3});
  auto& renderer = floor.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::plane();
  renderer.material = engine::Material::create("floor", {0.32f, 0.27f, 0.2f, 1});
  // Solid, so the still vehicles' wheels find the floor and sit on it.
  auto& solid = showroom.createChild("FloorSolid").addComponent<engine::BoxCollider>();
  solid.setSize({30, 1, 30});
  solid.setCenter({0, -0.5f, 0});
  // At the floor's edge, just beyond the vehicle where the orbiting camera looks in the menu's
  // first seconds; smaller than a roadside one.
  addNativeAdBillboard(showroom, {12.1f, 0, 7}, {0, 0, 0})
      .object()
      .transform()
      .setLocalScale({0.55f, 0.55f, 0.55f});
  SceneObject& sun = showroom.createChild("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<engine::DirectionalLight>();
}

void addViewpoints(Build& build) {
  SceneObject& points = build.scene.createObject("GarageViewpoints");
  const Vec3 positions[] = {{5.5f, 2.2f, 6}, {7.5f, 1.6f, 0}, {-5, 3, -6}, {0.5f, 7, 1}};
  int index = 0;
  for (const Vec3& p : positions)
    lookingAt(points.createChild("Viewpoint" + std::to_string(index++)), p);
  SceneObject& camera = lookingAt(build.scene.createObject("GarageCamera"), positions[0]);
  camera.addComponent<engine::Camera>().depth = 1;
  camera.addComponent<CamLerp>().parent = &points;
  camera.setActive(false);
  build.garageCamera = &camera;
}
// How high the vehicle's origin stands when its weight has settled its springs on the floor.
float restHeight(SceneObject& model) {
  const auto wheels = model.componentsInChildren<engine::WheelCollider>(true);
  const auto* body = model.component<engine::RigidBody>();
  if (wheels.empty() || !body) return 0;
  const float load = body->mass() * 9.81f / static_cast<float>(wheels.size());
  float height = 0;
  for (const auto* wheel : wheels) {
    const float sag = std::min(load / wheel->spring, wheel->suspensionDistance);
    const float mount = wheel->transform().localPosition().y;
    height = std::max(height, wheel->suspensionDistance - sag + wheel->radius() - mount);
  }
  return height;
}
}  // namespace

void addShowroom(Build& build) {
  SceneObject& showroom = build.scene.createObject("Showroom");
  build.showroom = &showroom;
  addFloor(showroom);
  SceneObject& target = showroom.createChild("CameraTarget");
  target.setTag("CameraPoint1");
  target.transform().setPosition(kTarget);
  int index = 0;
  for (const engine::Template& model : garageModels()) {
    SceneObject& copy = engine::placeCopyIn(build.scene, model, {0, 0, 0}, engine::kIdentity);
    copy.setParent(&showroom, false);
    copy.transform().setPosition({0, restHeight(copy), 0});
    copy.setActive(index == 0);
    build.menu.StoreObject.emplace_back(copy);
    ++index;
  }
  SceneObject& camera = lookingAt(build.scene.createObject("MainCamera"), {6, 3, -7});
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  camera.addComponent<engine::AudioListener>();
  // Turns slowly around the vehicle on show until a screen switches it off.
  auto& orbit = camera.addComponent<OffroadCameraController>();
  orbit.camType = CamType::Rotating;
  orbit.MinDistance = 6;
  orbit.MaxDistance = 9;
  orbit.DistanceCam = 8;
  orbit.rotY = 15;
  build.mainCamera = &camera;
  addViewpoints(build);
}

void applyRememberedPaint(Build& build) {
  for (std::size_t i = 0; i < build.menu.StoreObject.size(); ++i)
    if (SceneObject* model = build.menu.StoreObject[i].get())
      VehiclePaint::applyTo(static_cast<int>(i), *model);
}

}  // namespace content::main_menu
