#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "gameplay/cam_type.h"

// The main camera: orbit around the vehicle (dragged, zoomed, or turning by itself), a copy of
// one of three mounts, or a damped follow behind it.
class OffroadCameraController : public engine::Component {
 public:
  float distance = 15.0f;
  float height = 5.0f;
  float heightDamping = 3.0f;
  float rotationDamping = 3.0f;
  CamType camType = CamType::Free;
  engine::Ref<engine::SceneObject> Target;
  engine::Ref<engine::SceneObject> Point1;
  engine::Ref<engine::SceneObject> Point2;
  engine::Ref<engine::SceneObject> Point3;
  float DistanceCam1 = 0.0f;
  float DistanceCam = 5.0f;
  float rotX = 45.0f;
  float rotY = 30.0f;
  float MouseSpeed = 4.0f;
  float MouseScrollSpeed = 2.0f;
  float MinDistance = 3.0f;
  float MaxDistance = 5.0f;
  float RotatingSpeed = 10.0f;
  bool CustomCamera = false;

  void TargetCamera();
  void SetFreeCamera();
  void SetRotatingCamera();
  void SetPoint2Camera();
  void SetPoint3Camera();
  // The camera button, the C key and a gamepad button: on to the next view whose mount or
  // target exists, in the order follow, hood, side, rear, orbit, turning orbit.
  void NextCamera();

  void onStart() override;
  void onAfterFrame() override;

 private:
  void orbit(bool turning, float dt);
  void copyMount(const engine::Ref<engine::SceneObject>& mount);
  bool canShow(int view) const;
  int currentView() const;
  void showView(int view);
};
