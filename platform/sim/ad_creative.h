#pragma once

#include <memory>

#include "engine/texture.h"

// The pictures of the stand-in ads, drawn by our code the first time a renderer shows them: a
// poster of the maker's own offroad game (sky, hills, a dune with a trail) and the little truck
// that drives across it.
namespace engine::sim {

std::shared_ptr<Texture> adPoster();
std::shared_ptr<Texture> adTruck();
// How far down the poster (0 top, 1 bottom) its trail runs at a point `across` it (0 to 1), so
// the truck can ride on it.
float adTrailDepth(float across);

}  // namespace engine::sim
