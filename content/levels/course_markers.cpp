#include "content/levels/course_markers.h"

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/ground_looks.h"
#include "engine/mesh.h"

namespace content {

namespace {

// One drawing of a sign seen from behind as well, mirrored where its arrows point right.
std::shared_ptr<engine::Mesh> chevronMesh(bool pointingRight) {
  return art::lazyMesh(pointingRight ? "ChevronRight" : "ChevronLeft", [pointingRight] {
    // The sign's arrows point along its +x, which faces the driver's left.
    art::MeshData sign;
    sign.append(art::chevronSign(),
                art::place({0, 0, 0}, engine::kIdentity, {pointingRight ? -1.0f : 1.0f, 1, 1}));
    return sign;
  });
}

void instances(engine::SceneObject& root, const char* name, std::shared_ptr<engine::Mesh> mesh,
               const std::vector<engine::Mat4>& poses, float drawDistance) {
  if (poses.empty()) return;
  auto& many = root.createChild(name).addComponent<engine::InstancedMeshRenderer>();
  many.mesh = std::move(mesh);
  many.material = paintedMaterial(false);
  many.instances = poses;
  many.drawDistance = drawDistance;
  many.revision = 1;
}

}  // namespace

void placeMarkers(engine::SceneObject& root, const CourseMarkers& markers) {
  static const auto flag = art::lazyMesh("Flag", [] { return art::markerFlag(); });
  static const auto left = chevronMesh(false);
  static const auto right = chevronMesh(true);
  instances(root, "Flags", flag, markers.flags, 160);
  instances(root, "ChevronsLeft", left, markers.chevronsLeft, 200);
  instances(root, "ChevronsRight", right, markers.chevronsRight, 200);
}

}  // namespace content
