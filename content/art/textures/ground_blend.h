#pragma once

#include <functional>
#include <memory>

#include "content/art/textures/recipes.h"
#include "engine/mesh.h"

// Ground that blends four recipes: the course's trail where the course mask says, rock on
// steep slopes, low ground (mud or sand) below a height, grass everywhere else.
namespace content::art {

struct GroundLayers {
  TextureRecipe trail = TextureRecipe::Dirt;
  TextureRecipe grass = TextureRecipe::Grass;
  TextureRecipe rock = TextureRecipe::Rock;
  TextureRecipe low = TextureRecipe::Mud;
};

struct GroundRules {
  float rockSlopeDegrees = 35.0f;  // rock takes over above this slope
  float lowBelow = -1e9f;          // low ground below this height (local y)
  float transition = 1.5f;         // metres over which layers give way, roughened by noise
};

// A terrain material of the four layers, in the order the weights name them (x trail, y grass,
// z rock, w low ground).
std::shared_ptr<engine::Material> groundMaterial(const GroundLayers& layers = {});

// Sets the mesh's layer weights from its shape and `trailMask` (0 off the course, 1 on it, at
// a point of the mesh's own space); the borders wander with noise rather than follow a line.
// Recomputes normals first when the mesh has none.
void blendGround(engine::Mesh& mesh, const std::function<float(const engine::Vec3&)>& trailMask,
                 const GroundRules& rules = {});

}  // namespace content::art
