/*
 * Keeps one material for each finish, made on first request from a table of looks and returned to
 * every later caller. Because the pointer is shared, changing a returned material changes it on
 * every vehicle that uses it.
 */
#include "content/vehicles/vehicle_finishes.h"

#include <array>

namespace content {

namespace {

struct FinishLook {
  const char* name;
  engine::Color color;
  engine::Color emission;
  float roughness;
};

// Rubber #1E1E1E, metal #B8B8B8, glass #1B2630; canvas and decals take their colour from their
// vertices, so their material is white.
std::shared_ptr<engine::Material> make(art::Finish finish) {
  // Rows are looked up by the finish's numeric value, so their order must follow art::Finish; at()
  // throws for a value beyond the table.
  static const std::array<FinishLook, art::kFinishCount> looks{{
      {"Paint", {1, 1, 1, 1}, {0, 0, 0, 1}, kPaintRoughness},
      {"Rim", {1, 1, 1, 1}, {0, 0, 0, 1}, kRimRoughness},
      {"Trim", {0.118f, 0.118f, 0.118f, 1}, {0, 0, 0, 1}, 0.85f},
      {"Metal", {0.72f, 0.72f, 0.72f, 1}, {0, 0, 0, 1}, 0.4f},
      {"Fabric", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.95f},
      {"Glass", {0.106f, 0.149f, 0.188f, 1}, {0, 0, 0, 1}, 0.08f},
      {"HeadLights", {1, 0.96f, 0.85f, 1}, {1, 0.93f, 0.78f, 1}, 0.3f},
      {"TailLights", {0.8f, 0.08f, 0.06f, 1}, {0.9f, 0.1f, 0.06f, 1}, 0.3f},
  }};
  const FinishLook& look = looks.at(static_cast<std::size_t>(finish));
  auto material = engine::Material::create(look.name, look.color);
  material->emission = look.emission;
  material->roughness = look.roughness;
  // Glass needs its own material kind; the other finishes keep the one create gives.
  if (finish == art::Finish::Glass) material->kind = engine::MaterialKind::Glass;
  return material;
}

}  // namespace

std::shared_ptr<engine::Material> finishMaterial(art::Finish finish) {
  static std::array<std::shared_ptr<engine::Material>, art::kFinishCount> made;
  auto& slot = made.at(static_cast<std::size_t>(finish));
  if (!slot) slot = make(finish);
  return slot;
}

}  // namespace content
