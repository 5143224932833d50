/*
 * Draws primitives as scene objects. visual creates and poses a child, then drawAs gives it a
 * renderer with a mesh from a shared cache and a material made for that object's name and colour.
 */
#include "content/visuals.h"

#include <map>

#include "engine/material.h"

namespace content {

namespace {
// Primitives are shared: one mesh of each kind for every renderer.
std::shared_ptr<engine::Mesh> mesh(Primitive shape) {
  static std::map<Primitive, std::shared_ptr<engine::Mesh>> cache;
  // Looking up a new shape inserts a null pointer, which the switch then fills, so each kind is
  // built on first use and kept for the rest of the run.
  auto& slot = cache[shape];
  if (!slot) {
    switch (shape) {
      case Primitive::Box:
        slot = engine::Mesh::box();
        break;
      case Primitive::Sphere:
        slot = engine::Mesh::sphere();
        break;
      case Primitive::Cylinder:
        slot = engine::Mesh::cylinder();
        break;
      case Primitive::Capsule:
        slot = engine::Mesh::capsule();
        break;
    }
  }
  return slot;
}
}  // namespace

void drawAs(engine::SceneObject& object, Primitive shape, engine::Color color) {
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh(shape);
  renderer.material = engine::Material::create(object.name(), color);
}

engine::SceneObject& visual(engine::SceneObject& parent, const std::string& name, Primitive shape,
                            const engine::Vec3& position, const engine::Vec3& scale,
                            engine::Color color, const engine::Quat& rotation) {
  engine::SceneObject& object = parent.createChild(name);
  object.transform().setLocalPosition(position);
  object.transform().setLocalRotation(rotation);
  // The scale goes on the new child and not on the parent, so the parent's other children are not
  // stretched.
  object.transform().setLocalScale(scale);
  drawAs(object, shape, color);
  return object;
}

}  // namespace content
