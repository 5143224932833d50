#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/particles.h"
#include "platform/render/pose_history.h"

namespace desktop {

struct DrawItem {
  const std::shared_ptr<engine::Mesh>* mesh = nullptr;
  const engine::Material* material = nullptr;  // none: the default look
  engine::Mat4 model{1.0f};
  bool castShadows = true;
  // Set for an instanced renderer: `model` places its instances.
  const engine::InstancedMeshRenderer* instances = nullptr;
};

// A body that falls under gravity (a vehicle), which gets a soft shadow on the ground below
// it at every quality: its drawn pose and the items drawn for it, [firstItem, endItem).
struct ShadowCaster {
  const engine::SceneObject* object = nullptr;
  engine::Mat4 pose{1.0f};
  std::size_t firstItem = 0;
  std::size_t endItem = 0;
};

struct CameraView {
  const engine::Camera* camera = nullptr;
  engine::Mat4 pose{1.0f};  // rigid, without scale
};

// What one frame shows: every visible mesh renderer, the cameras that are switched on (by
// depth), and the sun. Poses of bodies moved by physics are blended between steps.
struct SceneFrame {
  std::vector<DrawItem> items;
  std::vector<CameraView> cameras;
  std::vector<const engine::ParticleSystem*> particles;
  std::vector<ShadowCaster> casters;
  const engine::DirectionalLight* light = nullptr;
  engine::Vec3 lightDirection{0.3f, -0.8f, 0.5f};
};

SceneFrame collectScene(PoseHistory* history);

}  // namespace desktop
