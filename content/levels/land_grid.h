#pragma once

#include <vector>

#include "engine/math.h"

namespace content {

// Heights on a square grid in the xz plane, row-major (rows along +z), starting at `corner`.
struct LandGrid {
  engine::Vec2 corner{0, 0};
  float cell = 2;
  int columns = 0;
  int rows = 0;
  std::vector<float> heights;

  engine::Vec2 point(int column, int row) const {
    return corner + engine::Vec2{static_cast<float>(column), static_cast<float>(row)} * cell;
  }
  float& at(int column, int row) {
    return heights[static_cast<std::size_t>(row * columns + column)];
  }
  float at(int column, int row) const {
    return heights[static_cast<std::size_t>(row * columns + column)];
  }
  // The surface between the grid points, split into triangles the way the physics splits it;
  // clamped to the grid's edge outside it.
  float heightAt(engine::Vec2 p) const;
  engine::Vec2 size() const {
    return engine::Vec2{static_cast<float>(columns - 1), static_cast<float>(rows - 1)} * cell;
  }
};

}  // namespace content
