#pragma once

#include <optional>
#include <vector>

#include "content/art/mesh_data.h"

// Darkens the vertex colours of a model where its own parts hide the sky: creases, the faces
// under a body, the inside of arches. Baked once when a model is made, so drawing it costs
// nothing more.
namespace content::art {

struct OcclusionSettings {
  float cell = 0.07f;     // metres a sample of the model's shape is across
  float reach = 0.6f;     // how far away a part still shades another
  int rays = 14;          // directions tried from each vertex
  float strength = 0.6f;  // a vertex hidden in every direction keeps 1 - this of its colour
  // Faces turned to the ground lose up to this share of their colour.
  float underside = 0.3f;
  // A ground plane at this height hides what faces it, as under a parked vehicle.
  std::optional<float> groundY;
};

void bakeAmbientOcclusion(MeshData& mesh, const OcclusionSettings& settings = {});
// Parts that shade each other but are drawn apart: `shaded` are darkened, `occluders` only
// cast their shade.
void bakeAmbientOcclusion(const std::vector<MeshData*>& shaded,
                          const std::vector<const MeshData*>& occluders,
                          const OcclusionSettings& settings = {});

}  // namespace content::art
