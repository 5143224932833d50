/*
 * Copies the vehicle templates into still models for the garage and finds a placed model's
 * material by paint slot name.
 */
#include "content/garage_models.h"

#include "content/levels/level_catalog.h"
#include "content/still_model.h"
#include "engine/mesh.h"

namespace content {

std::vector<engine::Template> garageModels() {
  std::vector<engine::Template> models;
  for (const engine::Template& vehicle : vehicleTemplates()) models.push_back(stillCopyOf(vehicle));
  return models;
}

std::shared_ptr<engine::Material> paintMaterial(engine::SceneObject& model,
                                                const std::string& slot) {
  // Renderers without a material are skipped, and a slot that matches none gives null.
  for (auto* renderer : model.componentsInChildren<engine::MeshRenderer>(true))
    if (renderer->material && renderer->material->name == slot) return renderer->material;
  return nullptr;
}

}  // namespace content
