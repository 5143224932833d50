/*
 * Finds the ground height at a point by clamping it to the grid, picking its cell and
 * interpolating over one of the cell's two triangles.
 */
#include "content/levels/land_grid.h"

#include <algorithm>

namespace content {

float LandGrid::heightAt(engine::Vec2 p) const {
  const engine::Vec2 g =
      glm::clamp((p - corner) / cell, engine::Vec2{0, 0}, engine::Vec2{columns - 1, rows - 1});
  // On the far edge g.x is columns - 1, so i steps back one cell and u becomes 1, keeping i + 1 in
  // range; this needs at least two columns.
  const int i = std::min(static_cast<int>(g.x), columns - 2);
  const int j = std::min(static_cast<int>(g.y), rows - 2);
  const float u = g.x - static_cast<float>(i);
  const float v = g.y - static_cast<float>(j);
  if (u + v <= 1.0f)
    return at(i, j) + u * (at(i + 1, j) - at(i, j)) + v * (at(i, j + 1) - at(i, j));
  return at(i + 1, j + 1) + (1 - u) * (at(i, j + 1) - at(i + 1, j + 1)) +
         (1 - v) * (at(i + 1, j) - at(i + 1, j + 1));
}

}  // namespace content
