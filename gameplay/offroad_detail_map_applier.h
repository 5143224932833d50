#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/material.h"
#include "engine/texture.h"

// Puts detail textures on a set of materials, takes them off, or shifts them at random.
class OffroadDetailMapApplier : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::shared_ptr<engine::Texture> DiffuseMap;
  std::shared_ptr<engine::Texture> NormalMap;

  void ApplyDetailMaps();
  void DeleteDetailMaps();
  void RandomizeDetailMaps();
};
