/*
 * Rasterises shapes given in a 0 to 1 square into one square cell of a shared texture. Each shape
 * method reduces its shape to a bounding box and a signed distance function, and paint visits the
 * box's pixels, turns distance into edge coverage and blends or erases. Later shapes go over
 * earlier ones, so the order of calls is the layering. The erase flag stays as it was last set, so
 * a caller that turns it on has to turn it off before painting colour again.
 */
#include "content/icon_canvas.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Two equal ends would divide by zero; t = 0 measures to `a` instead, so a line of no length
  // paints a dot.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

float polygonDistance(Vec2 p, const std::vector<Vec2>& points) {
  float nearest = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 a = points[i], b = points[j];
    nearest = std::min(nearest, segmentDistance(p, a, b));
    // Even-odd test: each edge crossed on the way towards +x flips `inside`. The first comparison
    // rejects level edges, so the division never meets b.y == a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside ? -nearest : nearest;
}

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

IconCanvas::IconCanvas(engine::Texture& texture, int x, int y, int size)
    : texture_(texture), x_(x), y_(y), size_(size) {}

void IconCanvas::paint(Vec2 min, Vec2 max, Color c, const Distance& distance) {
  const float cells = static_cast<float>(size_);
  // One pixel more on each side takes in the smoothed edge, and the clip to the cell keeps a shape
  // out of neighbouring cells. With size 64, a min.x of 0.08 gives floor(5.12) - 1 = 4.
  const int left = std::max(0, static_cast<int>(std::floor(min.x * cells)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(min.y * cells)) - 1);
  const int right = std::min(size_, static_cast<int>(std::ceil(max.x * cells)) + 1);
  const int bottom = std::min(size_, static_cast<int>(std::ceil(max.y * cells)) + 1);
  auto& pixels = texture_.pixels();
  for (int py = top; py < bottom; ++py)
    for (int px = left; px < right; ++px) {
      const Vec2 p{(static_cast<float>(px) + 0.5f) / cells,
                   (static_cast<float>(py) + 0.5f) / cells};
      // Times `cells`, the distance is in pixels: half a pixel inside gives 1, the edge itself
      // 0.5, half a pixel outside 0.
      const float coverage = std::clamp(0.5f - distance(p) * cells, 0.0f, 1.0f) * c.a;
      if (coverage <= 0) continue;
      const std::size_t i =
          (static_cast<std::size_t>(y_ + py) * static_cast<std::size_t>(texture_.width()) +
           static_cast<std::size_t>(x_ + px)) *
          4;
      const float below = pixels[i + 3] / 255.0f;
      if (erasing_) {
        // Erasing lowers only the alpha; the shape's colour is ignored, but its alpha still sets
        // how much is taken away.
        pixels[i + 3] = toByte(below * (1 - coverage));
        continue;
      }
      // Straight (not premultiplied) colour, blended over what is there.
      const float alpha = coverage + below * (1 - coverage);
      const float channels[3] = {c.r, c.g, c.b};
      for (int k = 0; k < 3; ++k) {
        const float under = pixels[i + static_cast<std::size_t>(k)] / 255.0f;
        // `alpha` is at least `coverage`, which is above zero here, so the division holds. White
        // at half coverage over opaque black gives (0.5 + 0) / 1, stored as 128; over an empty
        // pixel the colour goes in undimmed.
        pixels[i + static_cast<std::size_t>(k)] =
            toByte((channels[k] * coverage + under * below * (1 - coverage)) / alpha);
      }
      pixels[i + 3] = toByte(alpha);
    }
}

void IconCanvas::circle(Vec2 centre, float radius, Color c) {
  paint(centre - radius, centre + radius, c,
        [=](Vec2 p) { return glm::length(p - centre) - radius; });
}

void IconCanvas::ring(Vec2 centre, float radius, float width, Color c) {
  const float reach = radius + width / 2;
  paint(centre - reach, centre + reach, c,
        [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; });
}

void IconCanvas::arc(Vec2 centre, float radius, float from, float to, float width, Color c) {
  const float a0 = from * engine::kDegToRad, a1 = to * engine::kDegToRad;
  const Vec2 start = centre + radius * Vec2{std::cos(a0), std::sin(a0)};
  const Vec2 end = centre + radius * Vec2{std::cos(a1), std::sin(a1)};
  const float reach = radius + width / 2;
  paint(centre - reach, centre + reach, c, [=](Vec2 p) {
    const Vec2 d = p - centre;
    // atan2 answers from -180 to 180 degrees, so the angle is raised by whole turns to reach the
    // sweep: in an arc from 150 to 390, a point at 20 counts as 380. It is never lowered, so
    // `from` must not be below -180.
    float angle = std::atan2(d.y, d.x);
    while (angle < a0) angle += 2 * engine::kPi;
    if (angle <= a1) return std::abs(glm::length(d) - radius) - width / 2;
    // Beyond the sweep the nearer end point counts, which makes the round ends.
    return std::min(glm::length(p - start), glm::length(p - end)) - width / 2;
  });
}

void IconCanvas::line(Vec2 a, Vec2 b, float width, Color c) {
  const float reach = width / 2;
  paint(glm::min(a, b) - reach, glm::max(a, b) + reach, c,
        [=](Vec2 p) { return segmentDistance(p, a, b) - width / 2; });
}

void IconCanvas::roundRect(Vec2 min, Vec2 max, float radius, Color c) {
  const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  paint(min, max, c, [=](Vec2 p) {
    // The point is folded into one quadrant and measured against a box shrunk by `radius`; taking
    // `radius` off again rounds the corners. The min term supplies the depth inside, where the
    // length is zero.
    const Vec2 q = glm::abs(p - centre) - half + radius;
    return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  });
}

void IconCanvas::polygon(const std::vector<Vec2>& points, Color c) {
  Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  for (const Vec2& p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // Borrowing `points` is enough, as paint is done with the function before it returns.
  paint(min, max, c, [&points](Vec2 p) { return polygonDistance(p, points); });
}

std::vector<Vec2> starPoints(Vec2 centre, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, start at -90 degrees, which is up because y grows downwards;
    // even ones are the outer points.
    const float angle = engine::kPi * (-0.5f + static_cast<float>(i) / 5.0f);
    const float r = i % 2 == 0 ? outer : outer * inner;
    points.push_back(centre + r * Vec2{std::cos(angle), std::sin(angle)});
  }
  return points;
}

}  // namespace content
