/*
 * Walks the scene graph and gathers what a frame has to draw into a SceneFrame. collectScene()
 * starts a Collector at each root; visit() carries two matrices down the tree, the simulated one
 * and the drawn one, and collectComponents() sorts an object's enabled components into the frame's
 * lists. Cameras are then shifted and sorted by depth. The frame holds raw pointers into the
 * scene, so it must not outlive the objects it was collected from.
 */
#include "platform/desktop/scene_collector.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "engine/scenes.h"

namespace desktop {

using engine::Mat4;
using engine::SceneObject;

namespace {

Mat4 localMatrix(const engine::Transform& t) {
  return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Mat4(1.0f), t.localScale());
}

// Strips scale by normalising the three axes: a column (0, 2, 0) becomes (0, 1, 0). An axis scaled
// to nothing falls back to the identity's.
Mat4 rigid(const Mat4& m) {
  Mat4 r(1.0f);
  for (int i = 0; i < 3; ++i) {
    const float length = glm::length(engine::Vec3(m[i]));
    r[i] = length > 0 ? m[i] / length : Mat4(1.0f)[i];
  }
  r[3] = m[3];
  return r;
}

struct Collector {
  SceneFrame& frame;
  PoseHistory* history;

  // Cameras placed from a body's pose but not under it, to be shifted with its drawn pose.
  std::vector<std::pair<const SceneObject*, std::size_t>> freeCameras;

  // `world` is where the parent is; `drawn` where it is drawn (blended for moving bodies).
  void visit(const SceneObject& object, const Mat4& parentWorld, const Mat4& parentDrawn,
             bool underBody) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    const Mat4 local = localMatrix(object.transform());
    const Mat4 world = parentWorld * local;
    Mat4 drawn = parentDrawn * local;
    // The blended pose replaces only the drawn matrix, so the children follow it on screen while
    // `world` stays the simulated one.
    if (history && history->isTracked(object)) {
      drawn = history->renderPose(object, world);
      underBody = true;
    }
    const auto* body = object.component<engine::RigidBody>();
    const bool casts = body && body->enabled() && body->useGravity();
    // Children are visited before the range is closed, so it spans the whole subtree: 5 items
    // before and 3 added give [5, 8).
    const std::size_t first = frame.items.size();
    collectComponents(object, drawn, underBody);
    for (std::size_t i = 0; i < object.childCount(); ++i)
      visit(object.child(i), world, drawn, underBody);
    if (casts && frame.items.size() > first)
      frame.casters.push_back({&object, rigid(drawn), first, frame.items.size()});
  }

  void collectComponents(const SceneObject& object, const Mat4& drawn, bool underBody) {
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (auto* renderer = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
        if (renderer->visible && renderer->mesh)
          frame.items.push_back(
              {&renderer->mesh, renderer->material.get(), drawn, renderer->castShadows});
      } else if (auto* many = dynamic_cast<const engine::InstancedMeshRenderer*>(component.get())) {
        if (many->mesh && !many->instances.empty())
          frame.items.push_back(
              {&many->mesh, many->material.get(), drawn, many->castShadows, many});
      } else if (auto* system = dynamic_cast<const engine::ParticleSystem*>(component.get())) {
        if (!system->particles().empty()) frame.particles.push_back(system);
      } else if (auto* camera = dynamic_cast<const engine::Camera*>(component.get())) {
        // Kept as an index, since a pointer into the growing vector could dangle.
        if (!underBody) freeCameras.push_back({&object, frame.cameras.size()});
        frame.cameras.push_back({camera, rigid(drawn)});
      } else if (auto* light = dynamic_cast<const engine::DirectionalLight*>(component.get())) {
        // The first enabled light in visiting order wins.
        if (!frame.light) {
          frame.light = light;
          frame.lightDirection = glm::normalize(engine::Vec3(drawn[2]));
        }
      }
    }
  }

  void shiftFollowingCameras() {
    for (const auto& [object, index] : freeCameras) {
      Mat4& pose = frame.cameras[index].pose;
      const engine::Vec3 offset = history->followOffset(*object, engine::Vec3(pose[3]));
      pose[3] += engine::Vec4(offset, 0);
    }
  }
};

}  // namespace

SceneFrame collectScene(PoseHistory* history) {
  SceneFrame frame;
  Collector collector{frame, history, {}};
  for (SceneObject* root : engine::Scenes::rootObjects())
    collector.visit(*root, Mat4(1.0f), Mat4(1.0f), false);
  // Has to come before the sort, which would make the stored indices point at other cameras.
  if (history) collector.shiftFollowingCameras();
  std::stable_sort(
      frame.cameras.begin(), frame.cameras.end(),
      [](const CameraView& a, const CameraView& b) { return a.camera->depth < b.camera->depth; });
  // Needed for the default direction, whose length is about 0.99.
  frame.lightDirection = glm::normalize(frame.lightDirection);
  return frame;
}

}  // namespace desktop
