/*
 * Picks one camera mode and places the camera by it after each frame. CustomCamera overrides
 * camType: while it is set the camera follows Target, otherwise camType chooses between an orbit
 * around Target and a copy of a mount. The setters and NextCamera only change these two fields,
 * and the next onAfterFrame acts on them.
 */
#include "gameplay/offroad_camera_controller.h"

#include <iterator>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/follow_step.h"

void OffroadCameraController::TargetCamera() {
  CustomCamera = true;
}
void OffroadCameraController::SetFreeCamera() {
  // Has to be cleared as well, since onAfterFrame does not look at camType while it is set.
  CustomCamera = false;
  camType = CamType::Free;
}
void OffroadCameraController::SetRotatingCamera() {
  CustomCamera = false;
  camType = CamType::Rotating;
}
void OffroadCameraController::SetPoint2Camera() {
  CustomCamera = false;
  camType = CamType::Point2;
}
void OffroadCameraController::SetPoint3Camera() {
  CustomCamera = false;
  camType = CamType::Point3;
}

namespace {
// The views the camera button steps through; -1 is the follow mode.
constexpr int kFollow = -1;
// The array order is the stepping order. kFollow shares this int range with the CamType values, so
// no CamType used here may equal -1.
constexpr int kViews[] = {kFollow,
                          static_cast<int>(CamType::Point1),
                          static_cast<int>(CamType::Point2),
                          static_cast<int>(CamType::Point3),
                          static_cast<int>(CamType::Free),
                          static_cast<int>(CamType::Rotating)};
constexpr int kViewCount = static_cast<int>(std::size(kViews));
}  // namespace

void OffroadCameraController::NextCamera() {
  const int current = currentView();
  int at = 0;
  while (at < kViewCount && kViews[at] != current) ++at;
  // Starts one past the current view and wraps round. From Rotating, index 5, step 1 gives 6 % 6 =
  // 0, the follow mode. The sixth step comes back to the current view, so when nothing else can be
  // shown the view stays as it is.
  for (int step = 1; step <= kViewCount; ++step) {
    const int view = kViews[(at + step) % kViewCount];
    if (canShow(view)) {
      showView(view);
      return;
    }
  }
}

int OffroadCameraController::currentView() const {
  return CustomCamera ? kFollow : static_cast<int>(camType);
}

// A mount that is missing would leave the camera standing where it was.
bool OffroadCameraController::canShow(int view) const {
  switch (view) {
    case static_cast<int>(CamType::Point1):
      return static_cast<bool>(Point1);
    case static_cast<int>(CamType::Point2):
      return static_cast<bool>(Point2);
    case static_cast<int>(CamType::Point3):
      return static_cast<bool>(Point3);
    default:
      // Follow, free and rotating views all need Target, not a mount.
      return static_cast<bool>(Target);
  }
}

void OffroadCameraController::showView(int view) {
  CustomCamera = view == kFollow;
  // camType keeps its old value in follow mode, because -1 is not one of the views it may hold.
  if (!CustomCamera) camType = static_cast<CamType>(view);
}

void OffroadCameraController::onStart() {
  engine::Ref<engine::SceneObject>* fields[] = {&Target, &Point1, &Point2, &Point3};
  const char* tags[] = {"CameraPoint1", "CameraPoint2", "CameraPoint3", "CameraPoint4"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* found = engine::findWithTag(tags[i]);
    // Fields are filled in array order, so the first tag not found ends the search; that field and
    // those after it keep what they held.
    if (!found) return;
    *fields[i] = found;
  }
}

// The camera moves after every frame's callbacks, so it sees where the vehicle ended up.
void OffroadCameraController::onAfterFrame() {
  const float dt = engine::Time::frameDuration();
  if (CustomCamera) {
    if (Target)
      followTarget(transform(), Target->transform(),
                   {distance, height, heightDamping, rotationDamping}, dt);
    return;
  }
  switch (camType) {
    case CamType::Free:
    case CamType::Rotating:
      if (Target) orbit(camType == CamType::Rotating, dt);
      break;
    case CamType::Point1:
      copyMount(Point1);
      break;
    case CamType::Point2:
      copyMount(Point2);
      break;
    case CamType::Point3:
      copyMount(Point3);
      break;
  }
}

// Needs a Target; onAfterFrame checks it before calling.
void OffroadCameraController::orbit(bool turning, float dt) {
  if (engine::Input::key(engine::Keys::kMouseSecondary)) {
    rotX += engine::Input::axis("Mouse X") * MouseSpeed;
    rotY -= engine::Input::axis("Mouse Y") * MouseSpeed;
  }
  if (turning) rotX += dt * RotatingSpeed;
  // Limits the pitch in degrees, so dragging cannot take the orbit below level or over the top.
  rotY = engine::clamp(rotY, 0.0f, 70.0f);
  DistanceCam =
      engine::clamp(DistanceCam - engine::Input::axis("Mouse ScrollWheel") * MouseScrollSpeed,
                    MinDistance, MaxDistance);
  // DistanceCam is the zoom goal and DistanceCam1 the eased distance in use. A frame of 0.02 s
  // closes 0.14 of the gap: from 0 towards 5 it reaches 0.7. The clamp keeps a long frame from
  // overshooting.
  DistanceCam1 = engine::lerp(DistanceCam1, DistanceCam, engine::clamp01(dt * 7.0f));
  const engine::Quat wanted = engine::fromEuler(rotY, rotX, 0.0f);
  const engine::Quat rotation =
      engine::slerp(transform().rotation(), wanted, engine::clamp01(dt * 6.0f));
  transform().setRotation(rotation);
  // Uses the eased rotation just set, not the wanted one, so Target stays on the camera's own z
  // axis while it is still turning.
  transform().setPosition(Target->transform().position() +
                          transform().rotation() * engine::Vec3(0, 0, -DistanceCam1));
}

void OffroadCameraController::copyMount(const engine::Ref<engine::SceneObject>& mount) {
  if (!mount) return;
  transform().setPositionAndRotation(mount->transform().position(), mount->transform().rotation());
}
