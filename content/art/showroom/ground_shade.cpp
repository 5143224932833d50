/*
 * Runs one ambient occlusion bake with ground at y = 0 and a reach of eight cells: 0.48 m for a
 * 0.06 cell.
 */
#include "content/art/showroom/ground_shade.h"

#include "content/art/ambient_occlusion.h"

namespace content::art {

MeshData shadedOnGround(MeshData mesh, float cell) {
  OcclusionSettings settings;
  settings.cell = cell;
  settings.reach = cell * 8;
  settings.groundY = 0.0f;
  bakeAmbientOcclusion(mesh, settings);
  return mesh;
}

}  // namespace content::art
