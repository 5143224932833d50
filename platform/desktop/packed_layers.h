#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/material.h"
#include "engine/texture.h"

namespace desktop {

// A terrain's four layers in one texture, for renderers that pay for every texture read (the
// software renderer): each channel holds one layer's brightness as a share of its average
// (halved, so twice the average fits), and each layer's average colour goes alongside. One read
// then gives all four layers: their colour, their relief for the ragged borders, at the cost of
// the colour changes within a layer.
class PackedLayers {
 public:
  struct Packed {
    std::shared_ptr<engine::Texture> texture;
    std::array<engine::Vec3, 4> averages{};  // as seen
  };
  // The packing of the material's layers, made the first time it is asked for.
  const Packed& of(const engine::Material& terrain);
  // Forgets the packings whose layers are gone.
  void collect();

 private:
  using Key = std::array<const engine::Texture*, 4>;
  struct Entry {
    std::array<std::weak_ptr<engine::Texture>, 4> layers;
    Packed packed;
  };
  std::map<Key, Entry> entries_;
};

}  // namespace desktop
