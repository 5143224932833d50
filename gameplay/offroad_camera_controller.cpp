#include "gameplay/offroad_camera_controller.h"

#include "engine/input.h"
#include "engine/math.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/follow_step.h"

void OffroadCameraController::TargetCamera() {
  CustomCamera = true;
}
void OffroadCameraController::SetFreeCamera() {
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

void OffroadCameraController::onStart() {
  engine::Ref<engine::SceneObject>* fields[] = {&Target, &Point1, &Point2, &Point3};
  const char* tags[] = {"CameraPoint1", "CameraPoint2", "CameraPoint3", "CameraPoint4"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* found = engine::findWithTag(tags[i]);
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

void OffroadCameraController::orbit(bool turning, float dt) {
  if (engine::Input::key(engine::Keys::kMouseSecondary)) {
    rotX += engine::Input::axis("Mouse X") * MouseSpeed;
    rotY -= engine::Input::axis("Mouse Y") * MouseSpeed;
  }
  if (turning) rotX += dt * RotatingSpeed;
  rotY = engine::clamp(rotY, 0.0f, 70.0f);
  DistanceCam =
      engine::clamp(DistanceCam - engine::Input::axis("Mouse ScrollWheel") * MouseScrollSpeed,
                    MinDistance, MaxDistance);
  DistanceCam1 = engine::lerp(DistanceCam1, DistanceCam, engine::clamp01(dt * 7.0f));
  const engine::Quat wanted = engine::fromEuler(rotY, rotX, 0.0f);
  const engine::Quat rotation =
      engine::slerp(transform().rotation(), wanted, engine::clamp01(dt * 6.0f));
  transform().setRotation(rotation);
  transform().setPosition(Target->transform().position() +
                          transform().rotation() * engine::Vec3(0, 0, -DistanceCam1));
}

void OffroadCameraController::copyMount(const engine::Ref<engine::SceneObject>& mount) {
  if (!mount) return;
  transform().setPositionAndRotation(mount->transform().position(), mount->transform().rotation());
}
