#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "content/art/mesh_data.h"
#include "content/art/vehicles/body_layout.h"
#include "content/art/vehicles/body_shape.h"

// A vehicle's body as a handful of merged meshes, one per finish, so that the whole shell
// costs one draw per finish however many parts it is made of.
namespace content::art {

enum class Finish {
  Paint,      // the body's paint slot
  Rim,        // the rims' paint slot: the spare wheel's rim
  Dark,       // rubber and black plastic: bumpers, flares, grilles, seats, tyres
  Metal,      // steel and chrome: tubes, racks, exhausts, tanks
  Fabric,     // canvas, suits and decals, coloured by their vertices
  Glass,      // dark and mirroring
  HeadLight,  // glowing warm white
  TailLight,  // glowing red
};
inline constexpr std::size_t kFinishCount = 8;

struct VehicleModel {
  std::array<MeshData, kFinishCount> parts;

  MeshData& operator[](Finish finish) { return parts[static_cast<std::size_t>(finish)]; }
  const MeshData& operator[](Finish finish) const {
    return parts[static_cast<std::size_t>(finish)];
  }
  std::size_t triangleCount() const;
};

// The body of a vehicle of the given class over its running gear, occlusion baked in.
VehicleModel buildBody(const BodyLayout& layout, const BodyShape& shape);

}  // namespace content::art
