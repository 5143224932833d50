/*
 * Builds one quad on the ground per shadow caster on the CPU, then draws them all in one blended
 * pass that darkens what the framebuffer already holds. The bounds of a caster's parts give the
 * quad its size, a ray cast downwards finds the ground, and the gap between them sets opacity and
 * softness. Afterwards draw leaves depth test, depth writes and culling on and blending off,
 * whatever the state was before.
 */
#include "platform/desktop/blob_shadows.h"

#include <algorithm>
#include <array>

#include "engine/physics.h"
#include "platform/desktop/shaders.h"
#include "platform/desktop/vertex_layout.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kFadeHeight = 6.0f;  // metres above the ground where the patch is gone
constexpr std::size_t kFloats = 8;   // position, corner, inner share, opacity

struct Box {
  // Starts inside out, so the first point sets both ends. A box that received no point keeps lo
  // above hi, which patchUnder takes as nothing to shade.
  Vec3 lo{1e30f}, hi{-1e30f};
};

// The caster's drawn parts' bounds in its own space.
Box boundsInBody(const SceneFrame& frame, const ShadowCaster& caster, GpuCache& cache) {
  const Mat4 toBody = glm::inverse(caster.pose);
  Box box;
  for (std::size_t i = caster.firstItem; i < caster.endItem; ++i) {
    const DrawItem& item = frame.items[i];
    // Instanced and transparent parts add nothing to the footprint; a caster made only of these
    // gets no patch.
    if (item.instances || (item.material && item.material->transparent)) continue;
    const GpuMesh* mesh = cache.mesh(*item.mesh);
    if (!mesh) continue;
    const Mat4 m = toBody * item.model;
    // The three bits of corner choose the high or low end on each axis: 5 is binary 101, so high
    // x, low y, high z. All eight are transformed because a rotated part can have its extremes at
    // any of them.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 p{corner & 1 ? mesh->highest.x : mesh->lowest.x,
                   corner & 2 ? mesh->highest.y : mesh->lowest.y,
                   corner & 4 ? mesh->highest.z : mesh->lowest.z};
      const Vec3 q = Vec3(m * Vec4(p, 1));
      box.lo = glm::min(box.lo, q);
      box.hi = glm::max(box.hi, q);
    }
  }
  return box;
}

// Walks up the parents, so a hit on a child object of the body counts as the body itself.
bool within(const engine::SceneObject* object, const engine::SceneObject* body) {
  for (; object; object = object->parent())
    if (object == body) return true;
  return false;
}

// The first thing below `start` that is not part of the body itself.
bool groundBelow(Vec3 start, const engine::SceneObject* body, float reach,
                 engine::RaycastHit& hit) {
  // Each hit on the body restarts the ray 1 cm below that point, and four tries bound the loop for
  // bodies with many colliders. Each restart has the full reach again.
  for (int tries = 0; tries < 4; ++tries) {
    if (!engine::Physics::raycast(start, {0, -1, 0}, reach, &hit)) return false;
    if (!within(hit.object(), body)) return true;
    start = hit.point - Vec3(0, 0.01f, 0);
  }
  return false;
}

Vec3 alongGround(const Vec3& axis, const Vec3& normal, const Vec3& fallback) {
  // Takes away the part of the axis that points along the normal, which must have unit length. An
  // axis nearly parallel to the normal leaves almost nothing to normalise, hence the fallback.
  const Vec3 flat = axis - normal * glm::dot(axis, normal);
  const float length = glm::length(flat);
  return length > 1e-4f ? flat / length : fallback;
}

}  // namespace

BlobShadows::BlobShadows() : program_(shaders::kBlobVertex, shaders::kBlobFragment, "blob") {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  describeFloatAttributes({3, 2, 2, 1});
  glBindVertexArray(0);
}

BlobShadows::~BlobShadows() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

bool BlobShadows::patchUnder(const SceneFrame& frame, const ShadowCaster& caster, GpuCache& cache,
                             Patch& patch) const {
  const Box box = boundsInBody(frame, caster, cache);
  if (box.lo.x > box.hi.x) return false;
  const Vec3 middle = Vec3(caster.pose * Vec4((box.lo + box.hi) * 0.5f, 1));
  const float height = box.hi.y - box.lo.y;
  // From the middle of the body down, past the body's own colliders: a ray that starts at
  // the wheels' bottom may start inside the ground and find nothing.
  const Vec3 start = middle;
  engine::RaycastHit hit;
  // The ray starts inside the body, so the body's height is added to the fade height to reach
  // ground that can still show a patch.
  if (!groundBelow(start, caster.object, kFadeHeight + height, hit)) return false;
  const float bottom = Vec3(caster.pose * Vec4(0, box.lo.y, 0, 1)).y;
  // A body sunk slightly into the ground counts as resting on it.
  const float above = std::max(bottom - hit.point.y, 0.0f);
  // A gap of 1.5 m gives 1 - 1.5 / 6 = 0.75; from 6 m up the patch is gone.
  patch.opacity = std::clamp(1.0f - above / kFadeHeight, 0.0f, 1.0f);
  const Vec3 n = glm::normalize(hit.normal);
  const Vec3 right = alongGround(Vec3(caster.pose[0]), n, {1, 0, 0});
  const Vec3 forward = glm::cross(right, n);
  // The low sun throws the shadow a little away from it.
  const Vec3 away = alongGround(frame.lightDirection, n, {0, 0, 0}) * (height * 0.3f + above);
  // Dark over the footprint, fading out over a soft margin that widens as the body rises.
  const float margin = 0.5f + above * 0.3f;
  const engine::Vec2 half{(box.hi.x - box.lo.x) * 0.5f, (box.hi.z - box.lo.z) * 0.5f};
  // The 3 cm lift keeps the patch out of the ground's own plane, where the two would compete in
  // the depth test. Light falling straight along the normal gives no sideways shift.
  patch.centre = hit.point + n * 0.03f + away;
  patch.right = right * (half.x + margin);
  patch.forward = forward * (half.y + margin);
  // For a half size of 1 m on a body at rest, the margin is 0.5 m and the dark share 1 / 1.5,
  // about 0.67, leaving the outer third for the fade.
  patch.inner = half / (half + margin);
  return patch.opacity > 0.01f;
}

void BlobShadows::draw(const SceneFrame& frame, GpuCache& cache, const Mat4& viewProjection,
                       float strength) {
  vertices_.clear();
  for (const ShadowCaster& caster : frame.casters) {
    Patch p;
    if (!patchUnder(frame, caster, cache, p)) continue;
    const float a = p.opacity * strength;
    const auto corner = [&](float u, float v) {
      const Vec3 at = p.centre + p.right * u + p.forward * v;
      return std::array<float, kFloats>{at.x, at.y, at.z, u, v, p.inner.x, p.inner.y, a};
    };
    // Two triangles that share the diagonal from (-1, -1) to (1, 1).
    for (const auto& [u, v] :
         {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
      const auto vertex = corner(u, v);
      vertices_.insert(vertices_.end(), vertex.begin(), vertex.end());
    }
  }
  if (vertices_.empty()) return;
  program_.use();
  program_.set("uViewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  // Patches are tested against the scene's depth but write none, so one patch cannot hide another
  // that overlaps it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source colour is ignored and the ground is multiplied by 1 - alpha: an alpha of 0.4 leaves
  // 60 percent of its brightness. The framebuffer's own alpha stays unchanged.
  glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the patch towards the viewer in depth, which helps the small lift at
  // distances where depth precision is coarse.
  glPolygonOffset(-2.0f, -4.0f);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace desktop
