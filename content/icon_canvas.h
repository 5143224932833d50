#pragma once

#include <functional>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/texture.h"

// A small vector painter for the interface's icons. Shapes are given in the icon's own square,
// 0 to 1 across and 0 (top) to 1 (bottom) down, and painted over what is there with edges
// smoothed to a pixel.
namespace content {

class IconCanvas {
 public:
  // Paints into the `size` by `size` cell of `texture` whose top-left pixel is (x, y).
  IconCanvas(engine::Texture& texture, int x, int y, int size);

  void circle(engine::Vec2 centre, float radius, engine::Color c);
  void ring(engine::Vec2 centre, float radius, float width, engine::Color c);
  // An arc of a ring from one angle to another (degrees, 0 to the right, growing clockwise on
  // the screen), with round ends.
  void arc(engine::Vec2 centre, float radius, float from, float to, float width, engine::Color c);
  void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
  void roundRect(engine::Vec2 min, engine::Vec2 max, float radius, engine::Color c);
  void polygon(const std::vector<engine::Vec2>& points, engine::Color c);
  // While on, shapes cut holes where they would paint.
  void setErasing(bool erasing) { erasing_ = erasing; }

 private:
  // Signed distance in icon units from a point to a shape; negative inside.
  using Distance = std::function<float(engine::Vec2)>;
  void paint(engine::Vec2 min, engine::Vec2 max, engine::Color c, const Distance& distance);

  engine::Texture& texture_;
  int x_, y_, size_;
  bool erasing_ = false;
};

// Corners of a five-pointed star centred at `centre`, first point up, inner corners at `inner`
// of the outer radius.
std::vector<engine::Vec2> starPoints(engine::Vec2 centre, float outer, float inner = 0.45f);

}  // namespace content
