/*
 * Makes the fittings that the vehicle classes share, out of boxes, tubes and turned shapes
 * appended to the builder by finish. Paired fittings are given for the right side and mirrored in
 * x. Repeated pieces such as slats, lamps and rack bars are counted from the space available, with
 * a minimum, then spread evenly. addFrontEnd and addRearEnd combine the smaller fittings into a
 * whole nose and tail placed by the layout.
 */
#include "content/art/vehicles/body_fittings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/vehicles/wheel_shapes.h"

namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

const Vec4 kWhite(0.95f, 0.95f, 0.93f, 1);

// Moves the position only. Both headlights are then built facing +z, with no reflected mesh.
Vec3 mirrored(const Vec3& p) {
  return {-p.x, p.y, p.z};
}

// Both profiles are (radius, z) pairs turned about z. The bezel is a ring 0.02 wider than the
// lens, and the lens bulges 0.016 forward at its middle.
void addRoundLamp(BodyBuilder& b, const Vec3& at, float size) {
  const float r = size / 2;
  const MeshData bezel =
      lathe(roundedPath({{{r + 0.02f, -0.06f}}, {{r + 0.02f, 0.0f}, 0.01f}, {{r, 0.005f}}}, 2), 16);
  const MeshData lens =
      lathe(roundedPath({{{r, 0}}, {{0.6f * r, 0.012f}, 0.02f}, {{0, 0.016f}}}, 2), 16);
  b.add(Finish::Metal, bezel, place(at));
  b.add(Finish::HeadLight, lens, place(at));
}

// The lens is smaller than its dark surround and its face stands 0.01 in front, so the surround
// shows as a rim.
void addSquareLamp(BodyBuilder& b, const Vec3& at, float size) {
  b.box(Finish::Dark, at - Vec3(0, 0, 0.015f), {1.3f * size, 0.8f * size, 0.04f}, 0.01f);
  b.box(Finish::HeadLight, at + Vec3(0, 0, 0.005f), {1.15f * size, 0.62f * size, 0.02f}, 0.006f);
}

// Segments of a seven-segment digit lit for each number, bits a (top) to g (middle).
constexpr unsigned kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                         0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// One digit on a side panel: `across` is the reading direction, `at` the digit's centre.
void addDigit(BodyBuilder& b, int digit, const Vec3& at, const Vec3& across, float side) {
  const float w = 0.16f, h = 0.3f, stroke = 0.04f;
  struct Segment {
    float u, v;
    bool upright;
  };
  // Listed in the bit order of kDigitSegments: entry s is drawn when bit s is set, so the two
  // orders must stay matched. u runs along the reading direction and v upwards.
  const Segment segments[7] = {{0, h / 2, false},  {w / 2, h / 4, true},   {w / 2, -h / 4, true},
                               {0, -h / 2, false}, {-w / 2, -h / 4, true}, {-w / 2, h / 4, true},
                               {0, 0, false}};
  for (int s = 0; s < 7; ++s) {
    // `digit` indexes the table unchecked and must be 0 to 9.
    if (!(kDigitSegments[digit] & (1u << s))) continue;
    const Segment& seg = segments[s];
    const Vec3 centre = at + across * seg.u + Vec3(0, seg.v, 0);
    const Vec3 size = seg.upright ? Vec3(0.008f, h / 2, stroke) : Vec3(0.008f, stroke, w);
    // Moved outwards by half its thickness, so the stroke's back rests at the given x.
    b.box(Finish::Dark, centre + Vec3(side * 0.004f, 0, 0), size, 0.002f);
  }
}

}  // namespace

void addHeadlights(BodyBuilder& b, const Vec3& right, float size) {
  for (const Vec3& at : {right, mirrored(right)}) {
    if (b.shape.roundLights)
      addRoundLamp(b, at, size);
    else
      addSquareLamp(b, at, size);
  }
}

void addTailLights(BodyBuilder& b, const Vec3& right, const Vec2& size) {
  // The surround sits slightly further into the body than the lamp, which leaves the lamp 0.007
  // proud at the rear.
  b.boxPair(Finish::Dark, right + Vec3(0, 0, 0.012f), {size.x + 0.03f, size.y + 0.03f, 0.03f},
            0.008f);
  b.boxPair(Finish::TailLight, right, {size.x, size.y, 0.02f}, 0.006f);
}

void addGrille(BodyBuilder& b, float z, float bottom, float top, float halfWidth, bool chrome) {
  b.box(Finish::Dark, {0, (bottom + top) / 2, z - 0.01f}, {2 * halfWidth, top - bottom, 0.04f},
        0.01f);
  // About one slat per 0.07 of height: an opening of 0.4 gets 5. The half step below centres each
  // slat in its equal share, here 0.08.
  const int slats = std::max(2, static_cast<int>((top - bottom) / 0.07f));
  const Finish finish = chrome ? Finish::Metal : Finish::Dark;
  for (int i = 0; i < slats; ++i) {
    const float y = bottom + (top - bottom) * (static_cast<float>(i) + 0.5f) / slats;
    b.box(finish, {0, y, z + 0.012f}, {2 * halfWidth - 0.03f, 0.028f, 0.02f}, 0.006f);
  }
  b.box(finish, {0, (bottom + top) / 2, z + 0.014f},
        {2 * halfWidth + 0.03f, top - bottom + 0.03f, 0.012f}, 0.006f);
}

void addBumper(BodyBuilder& b, Finish finish, const Vec3& centre, const Vec3& size) {
  b.box(finish, centre, size, 0.03f);
  // Two brackets whose tops touch the bumper's underside. The pair mirrors about x = 0, so
  // `centre` must lie on the body's middle.
  b.boxPair(Finish::Dark, centre + Vec3(0.3f * size.x, -0.5f * size.y - 0.03f, 0),
            {0.06f, 0.06f, 0.5f * size.z}, 0.01f);
}

void addMirrors(BodyBuilder& b, const Vec3& right) {
  const Vec3 head = right + Vec3(0.14f, 0.06f, -0.02f);
  b.tubePair(Finish::Dark, {right, head}, 0.012f, 0);
  b.boxPair(Finish::Dark, head + Vec3(0.02f, 0, 0), {0.06f, 0.13f, 0.07f}, 0.012f);
  // On the rear face of the head, 0.005 proud of it, facing the driver.
  b.boxPair(Finish::Glass, head + Vec3(0.02f, 0, -0.037f), {0.05f, 0.11f, 0.006f}, 0.002f);
}

void addLightBar(BodyBuilder& b, float z, float y, float halfWidth) {
  b.box(Finish::Dark, {0, y, z}, {2 * halfWidth, 0.09f, 0.1f}, 0.02f);
  // A bar 1.0 wide gets 5 lamps spaced 0.2 apart. The minimum of three needs a width of at least
  // 0.45, as each lamp is 0.15 wide.
  const int lamps = std::max(3, static_cast<int>(2 * halfWidth / 0.19f));
  for (int i = 0; i < lamps; ++i) {
    const float x = -halfWidth + 2 * halfWidth * (static_cast<float>(i) + 0.5f) / lamps;
    b.box(Finish::HeadLight, {x, y, z + 0.052f}, {0.15f, 0.06f, 0.012f}, 0.004f);
  }
  // The feet reach 0.11 below the bar's middle, so `y` has to stay within that of the roof for
  // them to touch it.
  b.boxPair(Finish::Dark, {halfWidth - 0.08f, y - 0.07f, z - 0.02f}, {0.03f, 0.08f, 0.05f}, 0.008f);
}

void addRoofRack(BodyBuilder& b, float rear, float front, float y, float halfWidth) {
  const float x = halfWidth - 0.06f;
  // The rails' ends drop by 0.07, so a `y` of 0.07 above the roof sets them on it.
  b.tubePair(
      Finish::Metal,
      {{x, y - 0.07f, rear}, {x, y, rear + 0.08f}, {x, y, front - 0.08f}, {x, y - 0.07f, front}},
      0.022f, 0.06f);
  // Counts the gaps; the loop draws one bar more. A rack 1.7 long has 4 gaps and 5 bars, the outer
  // ones 0.1 in from the ends.
  const int bars = std::max(2, static_cast<int>((front - rear) / 0.4f));
  for (int i = 0; i <= bars; ++i) {
    const float z = rear + 0.1f + (front - rear - 0.2f) * static_cast<float>(i) / bars;
    b.tube(Finish::Metal, {{-x, y, z}, {x, y, z}}, 0.016f, 0);
  }
}

// Pipes are drawn one by one and not mirrored, so twin exhausts need two entries.
void addExhausts(BodyBuilder& b, const std::vector<Exhaust>& exhausts) {
  for (const Exhaust& e : exhausts) {
    if (!e.upright) {
      // Starts 0.45 ahead of the tip and a little higher, so the pipe slopes down towards the
      // tail.
      b.tube(Finish::Metal, {e.tip + Vec3(0, 0.02f, 0.45f), e.tip}, 0.035f, 0);
      continue;
    }
    b.tube(Finish::Metal, {{e.tip.x, e.foot, e.tip.z}, e.tip}, 0.05f, 0);
    // The heat shield goes on the side away from the body's middle; a stack at x = 0 counts as
    // left.
    const float side = e.tip.x > 0 ? 1.0f : -1.0f;
    b.box(Finish::Dark, {e.tip.x + side * 0.05f, (e.foot + e.tip.y) / 2 + 0.1f, e.tip.z},
          {0.02f, 0.5f * (e.tip.y - e.foot), 0.1f}, 0.005f);
  }
}

void addSpareWheel(BodyBuilder& b, const Vec3& centre, const Vec3& facing, float radius,
                   float width) {
  // Dividing by the meshes' size at scale 1 gives the wanted radius and width. The axle is the
  // local z, which the rotation turns to `facing`.
  const Vec3 scale{radius / kWheelRadiusPerScale, radius / kWheelRadiusPerScale,
                   width / kWheelWidthPerScale};
  // The up vector must not be parallel to `facing`, so a wheel lying flat takes forward instead.
  const Vec3 up = std::abs(facing.y) > 0.9f ? engine::kForward : engine::kUp;
  const engine::Mat4 at = place(centre, engine::lookRotation(facing, up), scale);
  b.add(Finish::Dark, tyre(tyreShapeOf(b.shape)), at);
  b.add(Finish::Rim, rim(rimShapeOf(b.shape)), at);
}

void addSeat(BodyBuilder& b, const Vec3& at, float width) {
  b.box(Finish::Dark, at, {width, 0.12f, 0.46f}, 0.04f);
  const engine::Quat lean = engine::angleAxis(-12, engine::kRight);
  b.box(Finish::Dark, at + Vec3(0, 0.32f, -0.24f), {width, 0.58f, 0.11f}, 0.04f, lean);
  // Further back than the backrest by about what 12 degrees of lean gives over the extra height,
  // so the headrest continues its line.
  b.box(Finish::Dark, at + Vec3(0, 0.72f, -0.32f), {0.6f * width, 0.16f, 0.1f}, 0.04f, lean);
}

void addDoorSeams(BodyBuilder& b, const std::vector<float>& at, float bottom, float top,
                  float halfWidth) {
  for (float z : at) {
    // A seam over a wheel arch starts above its opening.
    float from = bottom;
    // Height of the arch's circle at this z: with radius 0.5 and the seam 0.3 from the centre, the
    // opening reaches 0.4 above the centre and the seam starts 0.03 higher.
    for (const Arch& a : b.layout.arches)
      if (std::abs(z - a.z) < a.radius)
        from = std::max(from, a.y + std::sqrt(a.radius * a.radius - (z - a.z) * (z - a.z)) + 0.03f);
    // Under 0.1 of seam left: this door line is dropped together with its handle.
    if (top - from < 0.1f) continue;
    b.boxPair(Finish::Dark, {halfWidth + 0.001f, (from + top) / 2, z}, {0.006f, top - from, 0.012f},
              0.002f);
    b.boxPair(Finish::Metal, {halfWidth + 0.008f, top - 0.09f, z - 0.16f}, {0.015f, 0.025f, 0.11f},
              0.006f);
  }
}

void addNumberPanels(BodyBuilder& b, float z, float y, int number) {
  const float x = b.layout.halfWidth;
  // Keeps the text to one or two digit characters: 120 shows as 99 and -5 as 0. A minus sign would
  // index outside the segment table.
  const std::string digits = std::to_string(std::clamp(number, 0, 99));
  for (float side : {1.0f, -1.0f}) {
    b.add(Finish::Fabric, roundedBox({0.012f, 0.42f, 0.22f + 0.2f * digits.size()}, 0.005f, 2),
          place({side * (x + 0.004f), y, z}), kWhite);
    // Read from outside, the digits run forwards on the right and towards the rear on the left.
    const Vec3 across{0, 0, side};
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // Centres the row on the panel: two digits sit at -0.11 and +0.11, a single one at 0.
      const float offset = (static_cast<float>(i) - 0.5f * (digits.size() - 1)) * 0.22f;
      addDigit(b, digits[i] - '0', {side * (x + 0.008f), y, z + across.z * offset}, across, side);
    }
  }
}

void addRollBar(BodyBuilder& b, float z, float deck, float top, float halfWidth) {
  const float x = halfWidth - 0.09f;
  b.tube(Finish::Metal, {{x, deck, z}, {x, top, z}, {-x, top, z}, {-x, deck, z}}, 0.04f, 0.16f);
  // Stays running back from just under the top corners to the deck 0.6 behind the bar.
  b.tubePair(Finish::Metal, {{x, top - 0.06f, z - 0.03f}, {x - 0.02f, deck, z - 0.6f}}, 0.03f, 0);
}

void addFrontEnd(BodyBuilder& b, float noseTop, bool chromeGrille, Finish bumper) {
  const BodyLayout& l = b.layout;
  // Lamps shrink on a low nose: 0.4 between sill and hood edge gives 0.16, while 0.475 or more
  // gives the full 0.19.
  const float lampSize = std::min(0.19f, 0.4f * (noseTop - l.sill));
  addGrille(b, l.front, l.sill + 0.16f, noseTop - 0.05f, 0.4f * l.halfWidth, chromeGrille);
  addHeadlights(b, {0.7f * l.halfWidth, noseTop - 0.05f - lampSize / 2, l.front}, lampSize);
  addBumper(b, bumper, {0, l.sill + 0.06f, l.front + 0.05f}, {l.width() + 0.04f, 0.17f, 0.14f});
}

void addRearEnd(BodyBuilder& b, float lightsAt, Finish bumper) {
  const BodyLayout& l = b.layout;
  // The lamp's dark surround is 0.2 high, so its top edge comes exactly to `lightsAt`.
  addTailLights(b, {l.halfWidth - 0.09f, lightsAt - 0.1f, l.rear - 0.005f}, {0.12f, 0.17f});
  addBumper(b, bumper, {0, l.sill + 0.06f, l.rear - 0.05f}, {l.width() + 0.02f, 0.15f, 0.12f});
}

}  // namespace content::art
