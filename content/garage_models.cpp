#include "content/garage_models.h"

#include "content/menu_data.h"
#include "engine/mesh.h"

namespace content {

namespace {
using engine::SceneObject;
using engine::Vec3;

void part(SceneObject& parent, const std::string& name, const std::shared_ptr<engine::Mesh>& mesh,
          const std::shared_ptr<engine::Material>& material, Vec3 position, Vec3 scale,
          Vec3 euler = {0, 0, 0}) {
  SceneObject& o = parent.createChild(name);
  o.transform().setLocalPosition(position);
  o.transform().setLocalScale(scale);
  o.transform().setLocalEulerAngles(euler);
  auto& renderer = o.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = material;
}

void buildModel(SceneObject& root, const GarageVehicle& v) {
  auto body = engine::Material::create(kBodyPaintSlot, v.body);
  body->smoothness = 0.6f;
  auto rims = engine::Material::create(kRimPaintSlot, v.rims);
  auto tyre = engine::Material::create("tyre", {0.06f, 0.06f, 0.06f, 1});
  auto glass = engine::Material::create("glass", {0.2f, 0.3f, 0.4f, 1});
  auto lamp = engine::Material::create("lamp", {1, 1, 0.85f, 1});
  lamp->emission = {1, 0.95f, 0.7f, 1};
  const auto box = engine::Mesh::box();
  const auto cylinder = engine::Mesh::cylinder();
  const float r = v.wheelRadius;
  const Vec3 s = v.bodySize;  // length, width, height
  const float bodyY = r + s.z * 0.5f + 0.15f;
  part(root, "Body", box, body, {0, bodyY, 0}, {s.y, s.z, s.x});
  part(root, "Cabin", box, glass, {0, bodyY + s.z * 0.8f, -s.x * 0.08f},
       {s.y * 0.85f, s.z * 0.7f, s.x * 0.4f});
  for (int side = -1; side <= 1; side += 2)
    part(root, side < 0 ? "LampLeft" : "LampRight", box, lamp,
         {side * s.y * 0.32f, bodyY + s.z * 0.15f, s.x * 0.5f}, {0.3f, 0.15f, 0.05f});
  int index = 0;
  for (float z : {s.x * 0.34f, -s.x * 0.34f})
    for (int side = -1; side <= 1; side += 2) {
      const std::string name = "Wheel" + std::to_string(index++);
      const Vec3 at{side * (s.y * 0.5f + 0.15f), r, z};
      part(root, name, cylinder, tyre, at, {2 * r, 0.35f, 2 * r}, {0, 0, 90});
      part(root, name + "Rim", cylinder, rims, at + Vec3(side * 0.06f, 0, 0),
           {1.2f * r, 0.3f, 1.2f * r}, {0, 0, 90});
    }
}
}  // namespace

std::vector<engine::Template> garageModels() {
  std::vector<engine::Template> models;
  for (const GarageVehicle& vehicle : garageVehicles())
    models.push_back({vehicle.name, [vehicle](SceneObject& root) { buildModel(root, vehicle); }});
  return models;
}

std::shared_ptr<engine::Material> paintMaterial(engine::SceneObject& model,
                                                const std::string& slot) {
  for (auto* renderer : model.componentsInChildren<engine::MeshRenderer>(true))
    if (renderer->material && renderer->material->name == slot) return renderer->material;
  return nullptr;
}

}  // namespace content
