/*
 * Keeps painted colours in one process-wide map, which remember fills and applyTo copies onto a
 * newly built model.
 */
#include "core/vehicle_paint.h"

#include <map>
#include <utility>

#include "engine/mesh.h"

namespace VehiclePaint {

namespace {
using Key = std::pair<int, std::string>;

std::map<Key, engine::Color>& painted() {
  static std::map<Key, engine::Color> colors;
  return colors;
}
}  // namespace

void remember(int vehicle, const std::string& materialName, engine::Color color) {
  // Painting the same material again replaces its earlier colour.
  painted()[{vehicle, materialName}] = color;
}

std::optional<engine::Color> colorOf(int vehicle, const std::string& materialName) {
  const auto it = painted().find({vehicle, materialName});
  if (it == painted().end()) return std::nullopt;
  return it->second;
}

void applyTo(int vehicle, engine::SceneObject& model) {
  // Materials without a remembered colour keep the one they have.
  for (auto* renderer : model.componentsInChildren<engine::MeshRenderer>(true))
    if (renderer->material)
      if (const auto color = colorOf(vehicle, renderer->material->name))
        renderer->material->color = *color;
}

void forgetAll() {
  // Models already painted stay as they are; only later lookups come back empty.
  painted().clear();
}

}  // namespace VehiclePaint
