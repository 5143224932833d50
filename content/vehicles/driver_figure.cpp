/*
 * Builds the seated driver as a child of the rig's centre part: a fixed figure and visor, two
 * gloves, and arms made of separate pieces. Meshes are shared through a cache keyed by helmet
 * colour. The gloves are registered as the animator's hand goals, the Driver component receives
 * the steering wheel's hand targets, and DriverArms receives the shoulders, arm pieces and
 * lengths. The rig must already have its centre part and steering wheel.
 */
#include "content/vehicles/driver_figure.h"

#include <map>
#include <memory>
#include <string>

#include "content/art/mesh_kit.h"
#include "content/vehicles/vehicle_finishes.h"
#include "content/vehicles/vehicle_look.h"
#include "engine/animator.h"
#include "engine/mesh.h"
#include "gameplay/driver.h"
#include "gameplay/driver_arms.h"

namespace content {

using art::Finish;
using art::MeshData;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

namespace {

// The suit colour is shared by the figure and the arm mesh, so sleeves and torso match.
const Vec4 kSuit(0.22f, 0.26f, 0.34f, 1);
// Together the two lengths let a hand reach at most 0.6 from its shoulder.
constexpr float kUpperArm = 0.3f;
constexpr float kForearm = 0.3f;
constexpr float kShoulderX = 0.2f;
// Just below the torso's top, which figure() puts at 0.3 + 0.28 = 0.58.
constexpr float kShoulderY = 0.5f;

// Seen from the seat: hips at the origin, facing +z. Legs reach forwards under the wheel.
MeshData figure(const Vec4& helmet) {
  MeshData m;
  m.append(art::roundedBox({0.4f, 0.56f, 0.26f}, 0.09f, 4), art::place({0, 0.3f, -0.03f}), kSuit);
  // The neck runs from 0.56 to 0.64, sinking into both the torso, which ends at 0.58, and the
  // helmet, which starts at 0.62, so no gap shows.
  m.append(art::tube({{0, 0.56f, -0.02f}, {0, 0.64f, -0.01f}}, 0.055f, 8), engine::Mat4(1.0f),
           kSuit);
  m.append(art::roundedBox({0.27f, 0.28f, 0.3f}, 0.13f, 6), art::place({0, 0.76f, 0}), helmet);
  // Both legs come from one set of points mirrored in x: from the hip forwards to the knee at z
  // 0.42, then down to the ankle, where the boot overlaps the tube's end.
  for (float side : {-1.0f, 1.0f}) {
    m.append(
        art::tube(
            {{side * 0.1f, 0.02f, 0}, {side * 0.11f, 0.06f, 0.42f}, {side * 0.11f, -0.34f, 0.56f}},
            0.07f, 8, 0.06f),
        engine::Mat4(1.0f), kSuit);
    m.append(art::roundedBox({0.15f, 0.1f, 0.26f}, 0.04f),
             art::place({side * 0.11f, -0.38f, 0.63f}), Vec4(0.15f, 0.14f, 0.13f, 1));
  }
  return m;
}

struct FigureMeshes {
  std::shared_ptr<engine::Mesh> body;
  std::shared_ptr<engine::Mesh> visor;
  std::shared_ptr<engine::Mesh> arm;
  std::shared_ptr<engine::Mesh> glove;
};

// Drivers with the same helmet colour share one set of meshes. The returned reference stays valid
// as further colours are added, because a std::map does not move its elements.
const FigureMeshes& figureMeshes(const engine::Color& helmet) {
  static std::map<std::string, FigureMeshes> made;
  // Alpha is left out of the key because the figure is always built with an alpha of 1.
  const std::string key =
      std::to_string(helmet.r) + "/" + std::to_string(helmet.g) + "/" + std::to_string(helmet.b);
  auto found = made.find(key);
  if (found != made.end()) return found->second;
  FigureMeshes m;
  // The colour is captured by value, since the mesh may be built after the caller's reference has
  // gone.
  m.body = art::lazyMesh("Driver", [helmet] { return figure({helmet.r, helmet.g, helmet.b, 1}); });
  m.visor = art::lazyMesh("Visor", [] {
    return art::roundedBox({0.22f, 0.09f, 0.06f}, 0.025f, 2);
  });
  m.arm = art::lazyMesh("Arm", [] {
    // One unit long along +z, so the same mesh can serve for both arm pieces; their real lengths
    // are given to DriverArms separately.
    MeshData arm = art::tube({{0, 0, 0}, {0, 0, 1}}, 0.05f, 8, 0, true);
    arm.tint(kSuit);
    return arm;
  });
  m.glove = art::lazyMesh("Glove", [] { return art::roundedBox({0.08f, 0.1f, 0.12f}, 0.035f, 2); });
  return made.emplace(key, std::move(m)).first->second;
}

SceneObject& drawn(SceneObject& parent, const std::string& name,
                   const std::shared_ptr<engine::Mesh>& mesh, Finish finish) {
  SceneObject& object = parent.createChild(name);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = finishMaterial(finish);
  return object;
}

DriverArms::Arm arm(SceneObject& seat, const FigureMeshes& meshes, const std::string& side,
                    float x) {
  SceneObject& shoulder = seat.createChild(side + "Shoulder");
  shoulder.transform().setLocalPosition({x, kShoulderY, 0});
  // The upper arm and forearm hang from the seat beside the shoulder, not under it, so moving the
  // shoulder object does not carry them along.
  return {shoulder, drawn(seat, side + "UpperArm", meshes.arm, Finish::Fabric),
          drawn(seat, side + "Forearm", meshes.arm, Finish::Fabric)};
}

}  // namespace

void buildDriver(const VehicleSpec& sheet, SuspensionOffroadCar& rig) {
  const FigureMeshes& meshes = figureMeshes(sheet.bodyShape.helmet);
  SceneObject& seat = rig.otherElements.CenterMiddle->createChild("Driver");
  // The seat is a child of the centre part, so that part's default position is subtracted from the
  // hips: hips at height 1.0 over a centre at 0.6 give a local height of 0.4.
  seat.transform().setLocalPosition(bodyLayoutOf(sheet).hips - rig.otherElements.CenterDefPos);
  drawn(seat, "Figure", meshes.body, Finish::Fabric);
  // The height matches the helmet's centre in figure(), so the two must change together. The visor
  // reaches z 0.17, just proud of the helmet's front at 0.15.
  drawn(seat, "Visor", meshes.visor, Finish::Glass).transform().setLocalPosition({0, 0.76f, 0.14f});
  auto& animator = seat.addComponent<engine::Animator>();
  SceneObject& left = drawn(seat, "LeftHand", meshes.glove, Finish::Dark);
  SceneObject& right = drawn(seat, "RightHand", meshes.glove, Finish::Dark);
  // The slots are indexed by the goal's enum value, so each glove must go into the slot of its own
  // side.
  animator.goalBones[static_cast<std::size_t>(engine::IkGoal::LeftHand)] = left;
  animator.goalBones[static_cast<std::size_t>(engine::IkGoal::RightHand)] = right;
  auto& driver = seat.addComponent<Driver>();
  SceneObject& steeringWheel = *rig.otherElements.SteeringWheel;
  driver.leftHandIKPostion = steeringWheel.findChild("LeftHandTarget");
  driver.rightHandIKPostion = steeringWheel.findChild("RightHandTarget");
  auto& arms = seat.addComponent<DriverArms>();
  arms.upperLength = kUpperArm;
  arms.lowerLength = kForearm;
  // The figure faces +z with its left side at negative x, hence the sign.
  arms.left = arm(seat, meshes, "Left", -kShoulderX);
  arms.right = arm(seat, meshes, "Right", kShoulderX);
}

}  // namespace content
