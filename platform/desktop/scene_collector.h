#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/particles.h"
#include "platform/desktop/pose_history.h"

namespace desktop {

struct DrawItem {
  const engine::MeshRenderer* renderer = nullptr;
  engine::Mat4 model{1.0f};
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
  const engine::DirectionalLight* light = nullptr;
  engine::Vec3 lightDirection{0.3f, -0.8f, 0.5f};
};

SceneFrame collectScene(PoseHistory* history);

}  // namespace desktop
