#include <algorithm>
#include <cmath>

#include "content/garage_framing.h"
#include "content/garage_models.h"
#include "content/main_menu_parts.h"
#include "content/native_ad_billboard.h"
#include "content/showroom_land.h"
#include "content/showroom_yard.h"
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
const Vec3 kTarget{0, 0.3f + showroom::kDeckTop, 0};

// Far enough for the mountains ringing the camp's country.
constexpr float kFarClip = 1500.0f;

SceneObject& lookingAt(SceneObject& o, Vec3 position) {
  o.transform().setPosition(position);
  o.transform().setRotation(engine::lookRotation(kTarget - position));
  return o;
}

// The base camp: the yard and its turntable amid the courses' country. Only the deck is
// solid, so the still vehicles' wheels find it and sit on it.
void addCamp(SceneObject& showroom) {
  showroom::placeYard(showroom);
  showroom::placeLand(showroom);
  auto& solid = showroom.createChild("FloorSolid").addComponent<engine::BoxCollider>();
  solid.setSize({30, 1, 30});
  solid.setCenter({0, showroom::kDeckTop - 0.5f, 0});
  // On the pad, just beyond the vehicle where the orbiting camera looks in the menu's first
  // seconds; smaller than a roadside one.
  addNativeAdBillboard(showroom, {12.1f, 0, 7}, {0, 0, 0})
      .object()
      .transform()
      .setLocalScale({0.55f, 0.55f, 0.55f});
  SceneObject& sun = showroom.createChild("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<engine::DirectionalLight>();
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
// How far along its length to move a model standing at the origin so that its wheels, front to
// back, centre on the turntable: the six-wheelers' third axle would push them off the back.
float centredOnDeck(SceneObject& model) {
  const auto wheels = model.componentsInChildren<engine::WheelCollider>(true);
  if (wheels.empty()) return 0;
  float front = wheels.front()->transform().position().z;
  float back = front;
  for (const auto* wheel : wheels) {
    front = std::max(front, wheel->transform().position().z);
    back = std::min(back, wheel->transform().position().z);
  }
  return -(front + back) / 2;
}
// How far a placed model's wheels reach from the turntable's middle, with the body's overhang.
float reachOf(SceneObject& model) {
  constexpr float kOverhang = 0.5f;
  float reach = 0;
  for (const auto* wheel : model.componentsInChildren<engine::WheelCollider>(true))
    reach = std::max(reach, std::abs(wheel->transform().position().z) + wheel->radius());
  return reach + kOverhang;
}

void addViewpoints(Build& build) {
  SceneObject& points = build.scene.createObject("GarageViewpoints");
  auto& framing = points.addComponent<GarageFraming>();
  framing.target = kTarget;
  // Front three-quarters, the side, rear three-quarters clear of the shelter, and from high up.
  framing.authored = {{5.5f, 2.2f, 6}, {7.5f, 1.6f, 0}, {4.5f, 2.6f, -6.5f}, {3, 8.5f, 4.5f}};
  for (std::size_t i = 0; i < framing.authored.size(); ++i)
    points.createChild("Viewpoint" + std::to_string(i));
  for (const auto& model : build.menu.StoreObject)
    framing.shown.push_back({model, reachOf(*model)});
  framing.settle();
  SceneObject& camera = build.scene.createObject("GarageCamera");
  const engine::Transform& first = points.child(0).transform();
  camera.transform().setPositionAndRotation(first.position(), first.rotation());
  auto& view = camera.addComponent<engine::Camera>();
  view.depth = 1;
  view.farClip = kFarClip;
  camera.addComponent<CamLerp>().parent = &points;
  camera.setActive(false);
  build.garageCamera = &camera;
}
}  // namespace

void addShowroom(Build& build) {
  SceneObject& showroom = build.scene.createObject("Showroom");
  build.showroom = &showroom;
  addCamp(showroom);
  SceneObject& target = showroom.createChild("CameraTarget");
  target.setTag("CameraPoint1");
  target.transform().setPosition(kTarget);
  int index = 0;
  for (const engine::Template& model : garageModels()) {
    SceneObject& copy = engine::placeCopyIn(build.scene, model, {0, 0, 0}, engine::kIdentity);
    copy.setParent(&showroom, false);
    copy.transform().setPosition({0, showroom::kDeckTop + restHeight(copy), centredOnDeck(copy)});
    copy.setActive(index == 0);
    build.menu.StoreObject.emplace_back(copy);
    ++index;
  }
  SceneObject& camera = lookingAt(build.scene.createObject("MainCamera"), {6, 3, -7});
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>().farClip = kFarClip;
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
