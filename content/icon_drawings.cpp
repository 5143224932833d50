/*
 * Draws each interface icon as a stack of simple shapes in the canvas's unit square, with drawIcon
 * choosing the drawing. Shapes are laid back to front, so moving a call changes what covers what.
 * Holes are cut by turning erasing on, drawing the hole and turning it off; the flag lives on the
 * canvas, so each drawing that sets it clears it before returning. Apart from the coin, the gem
 * and the filled star, the icons are plain white.
 */
#include "content/icon_drawings.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kWhite = Color::white();
constexpr Color kGold{1.0f, 0.78f, 0.23f, 1};
constexpr Color kGoldDark{0.78f, 0.52f, 0.07f, 1};
constexpr Color kGoldLight{1.0f, 0.9f, 0.55f, 1};
constexpr Color kGemBody{0.25f, 0.78f, 0.94f, 1};
constexpr Color kGemLight{0.62f, 0.92f, 1.0f, 1};
constexpr Color kGemDark{0.1f, 0.5f, 0.75f, 1};
constexpr float kStroke = 0.1f;  // one stroke weight for every outline icon

// Angles run as in IconCanvas::arc: 0 is right and 90 is down, so radius 0.3 at 90 degrees about
// (0.5, 0.5) is (0.5, 0.8).
Vec2 around(Vec2 centre, float radius, float degrees) {
  const float a = degrees * engine::kDegToRad;
  return centre + radius * Vec2{std::cos(a), std::sin(a)};
}

void coin(IconCanvas& c) {
  c.circle({0.5f, 0.5f}, 0.42f, kGoldDark);
  // The face is smaller and set higher, so both discs top out at y 0.08 while the dark one reaches
  // 0.92 against 0.86: a rim that thickens towards the bottom.
  c.circle({0.5f, 0.47f}, 0.39f, kGold);
  c.ring({0.5f, 0.47f}, 0.28f, 0.045f, kGoldDark);
  c.polygon(starPoints({0.5f, 0.48f}, 0.17f), kGoldLight);
  // 200 to 250 degrees is the upper left, where the glint sits.
  c.arc({0.5f, 0.47f}, 0.34f, 200, 250, 0.04f, {1, 1, 1, 0.7f});
}

void gem(IconCanvas& c) {
  const Vec2 tableL{0.33f, 0.2f}, tableR{0.67f, 0.2f}, left{0.1f, 0.4f}, right{0.9f, 0.4f};
  const Vec2 tip{0.5f, 0.9f}, midL{0.38f, 0.4f}, midR{0.62f, 0.4f};
  // The whole outline goes down first and the facets over it; the upper right and lower left
  // triangles are left in this body colour. Facets share their corner points, so moving one means
  // moving it in each polygon that uses it.
  c.polygon({tableL, tableR, right, tip, left}, kGemBody);
  c.polygon({tableL, tableR, midR, midL}, kGemLight);
  c.polygon({left, tableL, midL}, kGemLight);
  c.polygon({midR, right, tip}, kGemDark);
  c.polygon({midL, midR, tip}, {0.4f, 0.86f, 1.0f, 1});
}

void lock(IconCanvas& c) {
  // 180 to 360 degrees runs over the top. The legs below stand at 0.5 - 0.17 and 0.5 + 0.17, under
  // the arc's ends, and reach y 0.5, past the body's top at 0.48, so no gap shows.
  c.arc({0.5f, 0.42f}, 0.17f, 180, 360, kStroke, kWhite);
  c.line({0.33f, 0.42f}, {0.33f, 0.5f}, kStroke, kWhite);
  c.line({0.67f, 0.42f}, {0.67f, 0.5f}, kStroke, kWhite);
  c.roundRect({0.22f, 0.48f}, {0.78f, 0.88f}, 0.07f, kWhite);
  c.setErasing(true);
  c.circle({0.5f, 0.63f}, 0.06f, kWhite);
  c.line({0.5f, 0.64f}, {0.5f, 0.76f}, 0.05f, kWhite);
  c.setErasing(false);
}

void star(IconCanvas& c, bool filled) {
  const Vec2 centre{0.5f, 0.54f};
  if (filled) {
    c.polygon(starPoints(centre, 0.47f), kGoldDark);
    c.polygon(starPoints(centre + Vec2{0, -0.01f}, 0.41f), kGold);
    c.polygon(starPoints(centre + Vec2{-0.03f, -0.04f}, 0.2f), kGoldLight);
    return;
  }
  c.polygon(starPoints(centre, 0.47f), {1, 1, 1, 0.85f});
  // The middle is cut to nothing first so that the faint fill really ends at alpha 0.18; laid
  // straight over the 0.85 star it would come to 0.18 + 0.85 * 0.82, about 0.88.
  c.setErasing(true);
  c.polygon(starPoints(centre, 0.37f), kWhite);
  c.setErasing(false);
  c.polygon(starPoints(centre, 0.37f), {1, 1, 1, 0.18f});
}

void gear(IconCanvas& c) {
  const Vec2 centre{0.5f, 0.5f};
  for (int tooth = 0; tooth < 8; ++tooth) {
    const float a = 45.0f * static_cast<float>(tooth);
    // Each tooth spans 32 degrees at its root and 20 at its tip. The roots start at 0.3, inside
    // the 0.32 disc painted next, so teeth and disc join without a seam.
    c.polygon({around(centre, 0.3f, a - 16), around(centre, 0.44f, a - 10),
               around(centre, 0.44f, a + 10), around(centre, 0.3f, a + 16)},
              kWhite);
  }
  c.circle(centre, 0.32f, kWhite);
  c.setErasing(true);
  c.circle(centre, 0.13f, kWhite);
  c.setErasing(false);
}

void chevron(IconCanvas& c, Vec2 tip, Vec2 back, Vec2 side) {
  // `side` leads from `back` to the outer end of one arm. ArrowLeft has its tip at (0.32, 0.5),
  // and its arms start at (0.64, 0.8) and (0.64, 0.2); the lines' round ends close the point.
  c.line(back + side, tip, 0.13f, kWhite);
  c.line(back - side, tip, 0.13f, kWhite);
}

void steeringWheel(IconCanvas& c) {
  const Vec2 centre{0.5f, 0.5f};
  c.ring(centre, 0.36f, 0.11f, kWhite);
  c.circle(centre, 0.11f, kWhite);
  // Spokes go right, left and down, leaving the top half open.
  for (float a : {0.0f, 180.0f, 90.0f}) c.line(centre, around(centre, 0.36f, a), 0.09f, kWhite);
}

void pedal(IconCanvas& c, Vec2 min, Vec2 max, int grooves) {
  c.roundRect(min, max, 0.08f, kWhite);
  c.setErasing(true);
  // Dividing by one more than the number of grooves leaves equal gaps at both ends too: 0.1 to 0.9
  // with four grooves gives a step of 0.16 and grooves at 0.26, 0.42, 0.58 and 0.74.
  const float step = (max.y - min.y) / static_cast<float>(grooves + 1);
  for (int g = 1; g <= grooves; ++g) {
    const float y = min.y + step * static_cast<float>(g);
    c.line({min.x + 0.09f, y}, {max.x - 0.09f, y}, 0.035f, kWhite);
  }
  c.setErasing(false);
}

void camera(IconCanvas& c) {
  c.roundRect({0.36f, 0.2f}, {0.64f, 0.36f}, 0.04f, kWhite);
  c.roundRect({0.12f, 0.3f}, {0.88f, 0.8f}, 0.09f, kWhite);
  c.setErasing(true);
  c.circle({0.5f, 0.55f}, 0.18f, kWhite);
  c.setErasing(false);
  // Painted after erasing ends, inside the 0.18 hole, so a clear ring 0.08 wide is left around it.
  c.circle({0.5f, 0.55f}, 0.1f, kWhite);
}

// A round arrow about the centre, turning clockwise from `from` to `to` degrees.
void roundArrow(IconCanvas& c, float from, float to) {
  const Vec2 centre{0.5f, 0.5f};
  c.arc(centre, 0.32f, from, to, kStroke, kWhite);
  const Vec2 end = around(centre, 0.32f, to);
  const Vec2 outward = glm::normalize(end - centre);
  const Vec2 ahead{-outward.y, outward.x};  // clockwise on a screen whose y points down
  // The head is 0.28 across, centred on the stroke, and points along the turn. For `to` = 390 the
  // end lies at 30 degrees and `ahead` is (-0.5, 0.87), down and to the left.
  c.polygon({end + outward * 0.14f, end - outward * 0.14f, end + ahead * 0.17f}, kWhite);
}

void recover(IconCanvas& c) {
  // The end is written as 390, not 30, because arc needs `to` above `from`; with 30 only the two
  // round ends would appear.
  roundArrow(c, 150, 390);
  c.roundRect({0.36f, 0.44f}, {0.64f, 0.56f}, 0.03f, kWhite);
  c.roundRect({0.42f, 0.38f}, {0.58f, 0.46f}, 0.02f, kWhite);
  c.circle({0.41f, 0.6f}, 0.045f, kWhite);
  c.circle({0.59f, 0.6f}, 0.045f, kWhite);
}

void home(IconCanvas& c) {
  c.polygon({{0.5f, 0.14f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, kWhite);
  c.roundRect({0.22f, 0.45f}, {0.78f, 0.86f}, 0.04f, kWhite);
  c.setErasing(true);
  // The doorway is cut to 0.9, past the wall's bottom at 0.86, so it stays open below instead of
  // closing in a rounded edge.
  c.roundRect({0.42f, 0.6f}, {0.58f, 0.9f}, 0.03f, kWhite);
  c.setErasing(false);
}

void paint(IconCanvas& c) {
  c.circle({0.5f, 0.62f}, 0.24f, kWhite);
  // At y 0.52 the circle reaches sqrt(0.24^2 - 0.1^2) = 0.218 to each side, so these corners at
  // 0.215 fall just inside it and the outline runs on unbroken.
  c.polygon({{0.5f, 0.12f}, {0.285f, 0.52f}, {0.715f, 0.52f}}, kWhite);
  c.setErasing(true);
  c.arc({0.5f, 0.62f}, 0.14f, 100, 160, 0.05f, kWhite);
  c.setErasing(false);
}

void clock(IconCanvas& c) {
  const Vec2 centre{0.5f, 0.55f};
  c.ring(centre, 0.34f, kStroke, kWhite);
  c.line({0.42f, 0.1f}, {0.58f, 0.1f}, kStroke, kWhite);
  c.line(centre, centre + Vec2{0, -0.2f}, 0.08f, kWhite);
  c.line(centre, centre + Vec2{0.14f, 0.06f}, 0.08f, kWhite);
}

void flag(IconCanvas& c) {
  c.line({0.22f, 0.12f}, {0.22f, 0.9f}, 0.08f, kWhite);
  c.roundRect({0.26f, 0.14f}, {0.84f, 0.54f}, 0.03f, kWhite);
  c.setErasing(true);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      if ((row + column) % 2 == 0) {
        // Squares are cut at (0,0), (0,2) and (1,1), counted as row and column. Each is 0.02
        // smaller than its step both ways, so white still joins the squares left standing.
        const Vec2 min{0.3f + 0.18f * static_cast<float>(column), 0.18f + 0.17f * row};
        c.roundRect(min, min + Vec2{0.16f, 0.15f}, 0.0f, kWhite);
      }
  c.setErasing(false);
}

void wrench(IconCanvas& c) {
  c.line({0.3f, 0.7f}, {0.62f, 0.38f}, 0.13f, kWhite);
  c.circle({0.66f, 0.34f}, 0.2f, kWhite);
  c.setErasing(true);
  // The wedge starts at the head's centre and ends beyond its 0.2 radius, so the jaw opens right
  // through the rim.
  c.polygon({{0.66f, 0.34f}, {0.76f, 0.1f}, {0.92f, 0.26f}}, kWhite);
  c.circle({0.66f, 0.34f}, 0.07f, kWhite);
  c.setErasing(false);
  c.circle({0.3f, 0.7f}, 0.1f, kWhite);
}

// A speedometer's face: a 240 degree scale open at the bottom, with a tick every 30 degrees.
void dial(IconCanvas& c) {
  const Vec2 centre{0.5f, 0.52f};
  c.arc(centre, 0.44f, 150, 390, 0.05f, {1, 1, 1, 0.5f});
  for (int tick = 0; tick <= 8; ++tick) {
    // Nine ticks for eight steps: the first at 150 and the last at 390 stand on the scale's two
    // ends.
    const float a = 150.0f + 30.0f * static_cast<float>(tick);
    c.line(around(centre, 0.33f, a), around(centre, 0.41f, a), 0.04f, kWhite);
  }
  c.circle(centre, 0.07f, kWhite);
}

}  // namespace

// Nothing is cleared first, so the icon goes over whatever its cell already holds.
void drawIcon(Icon icon, IconCanvas& c) {
  switch (icon) {
    case Icon::Coin:
      return coin(c);
    case Icon::Gem:
      return gem(c);
    case Icon::Lock:
      return lock(c);
    case Icon::Star:
      return star(c, true);
    case Icon::StarEmpty:
      return star(c, false);
    case Icon::Gear:
      return gear(c);
    case Icon::Pause:
      c.roundRect({0.26f, 0.2f}, {0.42f, 0.8f}, 0.04f, kWhite);
      return c.roundRect({0.58f, 0.2f}, {0.74f, 0.8f}, 0.04f, kWhite);
    case Icon::Play:
      return c.polygon({{0.32f, 0.18f}, {0.32f, 0.82f}, {0.84f, 0.5f}}, kWhite);
    case Icon::ArrowLeft:
      return chevron(c, {0.32f, 0.5f}, {0.64f, 0.5f}, {0, 0.3f});
    case Icon::ArrowRight:
      return chevron(c, {0.68f, 0.5f}, {0.36f, 0.5f}, {0, 0.3f});
    case Icon::ArrowUp:
      return chevron(c, {0.5f, 0.32f}, {0.5f, 0.64f}, {0.3f, 0});
    case Icon::ArrowDown:
      return chevron(c, {0.5f, 0.68f}, {0.5f, 0.36f}, {0.3f, 0});
    case Icon::SteeringWheel:
      return steeringWheel(c);
    case Icon::GasPedal:
      return pedal(c, {0.3f, 0.1f}, {0.7f, 0.9f}, 4);
    case Icon::BrakePedal:
      return pedal(c, {0.16f, 0.28f}, {0.84f, 0.78f}, 3);
    case Icon::Camera:
      return camera(c);
    case Icon::Recover:
      return recover(c);
    case Icon::Home:
      return home(c);
    case Icon::Replay:
      // 300 degrees of turn, leaving a 60 degree gap at the bottom.
      return roundArrow(c, 120, 420);
    case Icon::Close:
      c.line({0.24f, 0.24f}, {0.76f, 0.76f}, 0.13f, kWhite);
      return c.line({0.76f, 0.24f}, {0.24f, 0.76f}, 0.13f, kWhite);
    case Icon::Check:
      // Both strokes meet at (0.42, 0.76), where their round ends make the corner.
      c.line({0.18f, 0.52f}, {0.42f, 0.76f}, 0.13f, kWhite);
      return c.line({0.42f, 0.76f}, {0.84f, 0.28f}, 0.13f, kWhite);
    case Icon::Paint:
      return paint(c);
    case Icon::Clock:
      return clock(c);
    case Icon::Flag:
      return flag(c);
    case Icon::Wrench:
      return wrench(c);
    case Icon::Dial:
      return dial(c);
  }
}

}  // namespace content
