/*
 * Makes one template per garage vehicle, in the order of vehicleSpecs, and adds the player's
 * controller to each.
 */
#include <memory>
#include <string>

#include "content/levels/level_catalog.h"
#include "content/vehicles/test_vehicle.h"
#include "content/vehicles/vehicle_catalog.h"
#include "gameplay/t_player_controller.h"

namespace content {

namespace {

engine::Template garageVehicle(std::size_t index) {
  engine::Template recipe = vehicleTemplate(vehicleSpecs().at(index));
  // The old build step is copied into the lambda before being replaced. It runs first, so the
  // controller is added to a finished vehicle.
  recipe.build = [base = recipe.build](engine::SceneObject& root) {
    base(root);
    root.addComponent<T_PlayerController>();
  };
  return recipe;
}

}  // namespace

const std::vector<engine::Template>& vehicleTemplates() {
  static const std::vector<engine::Template> templates = [] {
    std::vector<engine::Template> out;
    for (std::size_t i = 0; i < vehicleSpecs().size(); ++i) out.push_back(garageVehicle(i));
    return out;
  }();
  return templates;
}

}  // namespace content
