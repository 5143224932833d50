/*
 * Turns collider components into Bullet shapes and keeps them in step with their objects. Each
 * collider describes itself as a ColliderShape; buildShape makes the Bullet shape from it at the
 * object's world scale, and refreshCollider rebuilds when the component's revision or that scale
 * has changed. A collider with a body hands its shape and relative pose to the body by marking it
 * dirty, while one without gets a collision object of its own in the world. ColliderState owns the
 * shape and the arrays Bullet reads from, so these must live as long as the shape.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace engine {

using physics_detail::ColliderState;
using physics_detail::PhysicsWorld;

void Collider::onEnabled() {
  PhysicsWorld::get().addCollider(*this);
}

void Collider::onDisabled() {
  // With no world there is nothing to unregister from, so a missing one is accepted here.
  if (auto* world = PhysicsWorld::find()) world->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  // Ownership changes with the trigger flag: re-register so the world sorts it again.
  if (state_ && Runtime::exists()) {
    // Both steps are needed only for a collider that is registered; without a state the new flag
    // is simply stored.
    PhysicsWorld::get().removeCollider(*this);
    PhysicsWorld::get().addCollider(*this);
  }
  changed();
}

void Collider::setCenter(const Vec3& center) {
  center_ = center;
  changed();
}

void Collider::setMaterial(const PhysicsMaterial& material) {
  material_ = material;
  changed();
}

RigidBody* Collider::attachedRigidBody() const {
  return object().componentInParent<RigidBody>();
}

void BoxCollider::setSize(const Vec3& size) {
  size_ = size;
  changed();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  return s;
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  changed();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  return s;
}

void CapsuleCollider::setDimensions(float radius, float height, int axis) {
  radius_ = radius;
  height_ = height;
  // The axis later indexes the scale vector in capsuleShape, so it must stay 0, 1 or 2 (x, y, z).
  axis_ = std::clamp(axis, 0, 2);
  changed();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.axis = axis_;
  return s;
}

void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  changed();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::TriangleMesh;
  s.mesh = mesh_;
  return s;
}

void HeightfieldCollider::setHeights(std::vector<float> heights, int columns, int rows,
                                     float cellSize) {
  heights_ = std::move(heights);
  columns_ = columns;
  rows_ = rows;
  cellSize_ = cellSize;
  // Makes the array match the grid, which heightAt and Bullet index without checks: 4 heights for
  // a 3 by 2 grid get two zeros, surplus ones are cut, and a negative count is taken as zero.
  heights_.resize(static_cast<std::size_t>(std::max(columns, 0) * std::max(rows, 0)), 0.0f);
  changed();
}

// Takes x and z in the collider's unscaled space, measured from the grid's first corner, and
// interpolates within one triangle of a cell. Outside the grid, or with fewer than two columns or
// rows, the height is 0.
float HeightfieldCollider::heightAt(float x, float z) const {
  if (columns_ < 2 || rows_ < 2 || cellSize_ <= 0) return 0.0f;
  const float gx = x / cellSize_;
  const float gz = z / cellSize_;
  if (gx < 0 || gz < 0 || gx > columns_ - 1 || gz > rows_ - 1) return 0.0f;
  // On the far edge gx equals columns_ - 1, which starts no cell; the last cell is used instead,
  // with u = 1.
  const int i = std::min(static_cast<int>(gx), columns_ - 2);
  const int j = std::min(static_cast<int>(gz), rows_ - 2);
  const float u = gx - i;
  const float v = gz - j;
  auto h = [&](int a, int b) { return heights_[static_cast<std::size_t>(b * columns_ + a)]; };
  // The same split of each cell into two triangles as the physics surface.
  if (u + v <= 1.0f) return h(i, j) + u * (h(i + 1, j) - h(i, j)) + v * (h(i, j + 1) - h(i, j));
  // The far triangle is measured back from the opposite corner. With u = 0.75, v = 0.5 and heights
  // 4 at (i+1, j+1), 2 at (i, j+1) and 1 at (i+1, j), this gives 4 - 0.5 - 1.5 = 2.
  return h(i + 1, j + 1) + (1 - u) * (h(i, j + 1) - h(i + 1, j + 1)) +
         (1 - v) * (h(i + 1, j) - h(i + 1, j + 1));
}

ColliderShape HeightfieldCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Heightfield;
  // Only a pointer to the collider's own heights, valid until they change; buildHeightfield takes
  // a copy.
  s.heights = &heights_;
  s.columns = columns_;
  s.rows = rows_;
  s.cellSize = cellSize_;
  return s;
}

namespace physics_detail {

namespace {
float maxAbs(float a, float b) {
  return std::max(std::abs(a), std::abs(b));
}

// The height includes both round ends, but Bullet wants the straight part alone. Radius 0.5 and
// height 2 with a y scale of 2 along axis 1 give 4 - 1 = 3. A height below two radii gives 0,
// which is a sphere. The cross-section stays round, so the larger of the two sideways scales
// counts.
std::unique_ptr<btCollisionShape> capsuleShape(const ColliderShape& s, const Vec3& scale) {
  const float along = std::abs(scale[s.axis]);
  const float across = s.axis == 0
                           ? maxAbs(scale.y, scale.z)
                           : (s.axis == 1 ? maxAbs(scale.x, scale.z) : maxAbs(scale.x, scale.y));
  const float r = s.radius * across;
  const float cylinder = std::max(0.0f, s.height * along - 2 * r);
  if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

void buildMesh(ColliderState& state, const Mesh& mesh, const Vec3& scale, bool convex) {
  // Colliders on a body use the convex hull, as Bullet's triangle mesh shape is meant for static
  // geometry; hollows in the mesh are therefore filled.
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds update, which is done once after the last point.
    for (const Vec3& p : mesh.positions) hull->addPoint(toBt(p * scale), false);
    hull->recalcLocalAabb();
    state.shape = std::move(hull);
    return;
  }
  state.vertexData.clear();
  for (const Vec3& p : mesh.positions) {
    const Vec3 q = p * scale;
    state.vertexData.insert(state.vertexData.end(), {q.x, q.y, q.z});
  }
  state.triangleIndices.assign(mesh.indices.begin(), mesh.indices.end());
  // Bullet stores these pointers and does not copy the data, so the vertex and index arrays in the
  // state must not be changed while the shape exists. buildShape drops the old shape before they
  // are refilled.
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(state.triangleIndices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(state.triangleIndices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(mesh.positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(state.vertexData.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  state.triangleData = std::make_unique<btTriangleIndexVertexArray>();
  state.triangleData->addIndexedMesh(part, PHY_INTEGER);
  state.shape = std::make_unique<btBvhTriangleMeshShape>(state.triangleData.get(), true);
}

void buildHeightfield(ColliderState& state, const ColliderShape& s, const Vec3& scale) {
  // Bullet reads the heights through a pointer for the shape's whole life, so it gets a copy that
  // the component cannot change.
  state.heightCopy = *s.heights;
  const auto [lo, hi] = std::minmax_element(state.heightCopy.begin(), state.heightCopy.end());
  const float minH = *lo;
  // Gives a flat field a little thickness, so its height range is not empty.
  const float maxH = std::max(*hi, minH + 1e-3f);
  auto field = std::make_unique<btHeightfieldTerrainShape>(
      s.columns, s.rows, state.heightCopy.data(), minH, maxH, 1, false);
  state.fieldScale = btVector3(s.cellSize * scale.x, scale.y, s.cellSize * scale.z);
  state.fieldColumns = s.columns;
  state.fieldRows = s.rows;
  state.fieldMiddle = (minH + maxH) * 0.5f;
  field->setLocalScaling(state.fieldScale);
  field->buildAccelerator();
  // Bullet centres a heightfield on its bounds; ours starts at the object's origin.
  const Vec3 middle{(s.columns - 1) * s.cellSize * scale.x * 0.5f, (minH + maxH) * 0.5f * scale.y,
                    (s.rows - 1) * s.cellSize * scale.z * 0.5f};
  // Added to the scaled centre that buildShape has already put there. Five columns of cell size 2
  // at scale 1 move the shape by 4 * 2 * 0.5 = 4 along x.
  state.shapeOffset.setOrigin(state.shapeOffset.getOrigin() + toBt(middle));
  state.shape = std::move(field);
}

// Pose of a collider's object relative to its body's object, in the body's unscaled space.
btTransform relativePose(const SceneObject& object, const SceneObject& bodyObject) {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  // Climbs from the collider towards the body, applying each object's scale, rotation and position
  // in turn, and stops before the body itself. A collider on the body's own object gets the
  // identity.
  for (const SceneObject* o = &object; o && o != &bodyObject; o = o->parent()) {
    const Transform& t = o->transform();
    position = t.localPosition() + t.localRotation() * (t.localScale() * position);
    rotation = t.localRotation() * rotation;
  }
  // Bullet's body pose carries no scale, so the body's is put into the offset: a child at x = 1
  // under a body scaled by 2 sits at x = 2.
  position *= bodyObject.transform().lossyScale();
  return btTransform(toBt(rotation), toBt(position));
}
}  // namespace

// Leaves the shape null for a mesh without triangles or a grid smaller than 2 by 2. The revision
// and scale are recorded even then, so refreshCollider does not try again until something changes.
void PhysicsWorld::buildShape(ColliderState& state, const Vec3& scale) {
  const ColliderShape s = state.component->shape();
  state.shape.reset();
  // Clears what an earlier heightfield left, as the other kinds do not set these.
  state.fieldColumns = state.fieldRows = 0;
  state.shapeOffset =
      btTransform(btQuaternion::getIdentity(), toBt(state.component->center() * scale));
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      // Bullet takes half extents, and the absolute value keeps them positive under a mirroring
      // scale.
      state.shape = std::make_unique<btBoxShape>(toBt(glm::abs(s.size * scale) * 0.5f));
      break;
    case ColliderShape::Kind::Sphere:
      // A sphere cannot be stretched, so the largest scale counts: radius 1 at scale (1, 3, 2)
      // becomes 3.
      state.shape = std::make_unique<btSphereShape>(
          s.radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
      break;
    case ColliderShape::Kind::Capsule:
      state.shape = capsuleShape(s, scale);
      break;
    case ColliderShape::Kind::TriangleMesh:
      if (s.mesh && !s.mesh->indices.empty())
        buildMesh(state, *s.mesh, scale, state.body != nullptr);
      break;
    case ColliderShape::Kind::Heightfield:
      if (s.heights && s.columns >= 2 && s.rows >= 2) buildHeightfield(state, s, scale);
      break;
  }
  if (state.shape) state.shape->setUserPointer(&state);
  state.builtRevision = state.component->revision();
  state.builtScale = scale;
}

void PhysicsWorld::refreshCollider(ColliderState& state) {
  const Transform& t = state.component->transform();
  const Vec3 scale = t.lossyScale();
  if (state.builtRevision != state.component->revision() || scale != state.builtScale) {
    if (state.standalone) {
      // The collision object points at the old shape, so it must leave the world before buildShape
      // frees that shape.
      world_->removeCollisionObject(state.standalone.get());
      state.standalone.reset();
    }
    buildShape(state, scale);
    if (state.body) state.body->shapeDirty = true;
  }
  if (state.body) {
    const btTransform relative =
        relativePose(state.component->object(), state.body->component->object()) *
        state.shapeOffset;
    // The body is marked only when the pose really differs, so a collider at rest on its body
    // causes no rebuild.
    if (!(relative == state.relative)) {
      state.relative = relative;
      state.body->shapeDirty = true;
    }
    return;
  }
  if (!state.shape) return;
  if (!state.standalone) insertStandalone(state);
  placeStandalone(state, false);
}

void PhysicsWorld::insertStandalone(ColliderState& state) {
  state.standalone = std::make_unique<btCollisionObject>();
  state.standalone->setCollisionShape(state.shape.get());
  state.standalone->setUserIndex(kStandaloneCollider);
  state.standalone->setUserPointer(&state);
  // Friction and bounciness are read here alone; a new revision reaches them because
  // refreshCollider then removes the object and inserts it afresh.
  state.standalone->setFriction(state.component->material().friction);
  state.standalone->setRestitution(state.component->material().bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  int group = btBroadphaseProxy::StaticFilter;
  // Static colliders meet everything but each other.
  int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  if (state.component->isTrigger()) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    group = btBroadphaseProxy::SensorTrigger;
    const bool carried = state.component->attachedRigidBody() != nullptr;
    // A trigger carried by a body meets everything except other triggers, static colliders
    // included; one without a body looks only for default and kinematic objects.
    mask = carried ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger
                   : btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::KinematicFilter;
  }
  state.standalone->setCollisionFlags(flags);
  state.placed = false;
  // The pose must be set before the object is added, since Bullet computes its bounds from it on
  // adding.
  placeStandalone(state, true);
  world_->addCollisionObject(state.standalone.get(), group, mask);
}

void PhysicsWorld::placeStandalone(ColliderState& state, bool force) {
  const Transform& t = state.component->transform();
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  // An unmoved collider costs no bounds update.
  if (!force && state.placed && position == state.lastPosition && rotation == state.lastRotation)
    return;
  state.lastPosition = position;
  state.lastRotation = rotation;
  state.placed = true;
  state.standalone->setWorldTransform(btTransform(toBt(rotation), toBt(position)) *
                                      state.shapeOffset);
  // A forced call comes before the object is in the world, where there are no bounds to update
  // yet.
  if (!force) world_->updateSingleAabb(state.standalone.get());
}

}  // namespace physics_detail
}  // namespace engine
