/*
 * Builds the three trucks: a canvas-covered one, a flatbed with crates and a tanker. Each starts
 * with addTruck, which adds the cab and the frame and returns the load floor's height; everything
 * behind the cab is then stacked up from that height. The platform puts a deck 0.12 thick on the
 * floor, and the crates and canvas count on it, while the tank stands on the frame without a
 * platform. The helpers share no state but the BodyBuilder, so heights have to be passed on by
 * hand and agree between them.
 */
#include <algorithm>
#include <cmath>

#include "content/art/vehicles/body_classes.h"
#include "content/art/vehicles/body_fittings.h"

namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

const Vec4 kCanvas(0.56f, 0.52f, 0.37f, 1);
const Vec4 kCrate(0.62f, 0.46f, 0.28f, 1);

// Steps up to the doors, clear of the front wheels: ahead of them when there is room.
void addCabSteps(BodyBuilder& b) {
  // The first arch is taken as the front axle's, so the layout must have at least one.
  const BodyLayout& l = b.layout;
  const Arch& front = l.arches.front();
  const float ahead = front.z + front.radius + 0.2f;
  // With the front at 2.5 and an arch of radius 0.5 at z 1.4, `ahead` is 2.1 and leaves 0.4, so
  // the steps go there. With the arch at 1.7 only 0.1 is left and they go behind the wheel, at
  // 1.0.
  const float z = l.front - ahead > 0.3f ? ahead : front.z - front.radius - 0.2f;
  b.boxPair(Finish::Dark, {l.halfWidth - 0.12f, l.sill - 0.05f, z}, {0.22f, 0.03f, 0.3f}, 0.01f);
}

// The half width left between the rear wheels, where the tail's lights and bumper go.
float betweenRearWheels(const BodyLayout& l) {
  // The wheels' inner faces less 4 cm: a track of 1.8 and wheels 0.4 wide give 0.9 - 0.2 - 0.04 =
  // 0.66.
  return std::min(l.halfWidth, l.track / 2 - l.wheelWidth / 2 - 0.04f);
}

// A cab over the front axle: flat front, upright split windscreen, the grille and lights low
// on its face.
void addTruckCab(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  addSidePanel(b, Finish::Paint,
               sideOutline(l, l.sill, l.cabRear, l.front,
                           {{{l.front, l.belt}, 0.06f}, {{l.cabRear, l.belt}, 0.03f}}),
               l.width());
  // No pillars, so each side window is one pane and the door seams below take their z from the
  // layout instead.
  const CabShape cab{l.front - 0.03f, l.cabRear + 0.02f, 0.12f, 0, l.width() - 0.04f, {}};
  addCab(b, cab);
  // The bar that splits the windscreen: it leans back by the same rake, 5 mm ahead of the glass so
  // that it isn't buried.
  b.tube(Finish::Paint,
         {{0, l.belt, cab.front + 0.005f}, {0, l.roof, cab.front - cab.rake + 0.005f}}, 0.03f, 0);
  addDoorSeams(b, {l.front - 0.28f, l.cabRear + 0.1f}, l.sill + 0.1f, l.belt - 0.03f, l.halfWidth);
  addMirrors(b, {l.halfWidth - 0.02f, l.belt + 0.3f, l.front - 0.14f});
  addGrille(b, l.front, l.sill + 0.2f, l.belt - 0.12f, 0.36f * l.width(), false);
  addHeadlights(b, {0.76f * l.halfWidth, l.sill + 0.3f, l.front}, 0.18f);
  addBumper(b, Finish::Dark, {0, l.sill + 0.04f, l.front + 0.08f},
            {l.width() + 0.1f, 0.22f, 0.18f});
  addCabSteps(b);
  for (float side : {1.0f, -1.0f})
    addSeat(b, {side * std::abs(l.hips.x), l.hips.y - 0.02f, l.hips.z}, 0.46f);
}

// The top of the load floor behind the cab: clear of the wheels at full travel.
float cargoFloor(const BodyLayout& l) {
  // The second term keeps the frame's rails, which fill the height from sill to floor, at least
  // 0.15 deep.
  return std::max(l.archTop() + 0.06f, l.sill + 0.15f);
}

void addFrame(BodyBuilder& b, float floor) {
  const BodyLayout& l = b.layout;
  const float length = l.cabRear - l.rear;
  b.boxPair(Finish::Dark, {0.42f, (l.sill + floor) / 2, l.rear + length / 2},
            {0.12f, floor - l.sill, length}, 0.02f);
  // The tail's lights and bumper are kept between the wheels, not at the body's full width.
  const float tail = betweenRearWheels(l);
  addTailLights(b, {tail - 0.1f, floor - 0.12f, l.rear - 0.01f}, {0.16f, 0.1f});
  addBumper(b, Finish::Dark, {0, l.sill + 0.05f, l.rear - 0.05f}, {2 * tail, 0.14f, 0.1f});
  // Flat mudguards under the load floor over the wheels behind the cab, a flap behind each.
  for (const Arch& a : l.arches) {
    // Skips arches that reach forward past the cab's back, such as the front axle's. With cabRear
    // at 0.5 and a radius of 0.5, only arches at z 0 or further back get mudguards.
    if (a.z > l.cabRear - a.radius) continue;
    const float x = l.track / 2;
    const float length = 2.1f * l.wheelRadius;
    b.boxPair(Finish::Dark, {x, floor - 0.015f, a.z}, {l.wheelWidth + 0.1f, 0.03f, length}, 0.008f);
    // Hangs from the guard's rear end, from 2.5 cm to 47.5 cm below the floor.
    b.boxPair(Finish::Dark, {x, floor - 0.25f, a.z - length / 2},
              {l.wheelWidth + 0.06f, 0.45f, 0.015f}, 0.004f);
  }
}

void addPlatform(BodyBuilder& b, float floor, float sides) {
  const BodyLayout& l = b.layout;
  const float from = l.cabRear - 0.06f;
  const float length = from - l.rear;
  const float mid = (from + l.rear) / 2;
  b.box(Finish::Paint, {0, floor + 0.06f, mid}, {l.width(), 0.12f, length}, 0.02f);
  // Without sides the platform stays a bare deck.
  if (sides <= 0) return;
  // The boards stand on the deck's top, 0.12 above the floor; the end boards are narrower by two
  // board thicknesses to fit between the side ones.
  const float y = floor + 0.12f + sides / 2;
  b.boxPair(Finish::Paint, {l.halfWidth - 0.03f, y, mid}, {0.06f, sides, length}, 0.015f);
  b.box(Finish::Paint, {0, y, l.rear + 0.03f}, {l.width() - 0.12f, sides, 0.06f}, 0.015f);
  b.box(Finish::Paint, {0, y, from - 0.03f}, {l.width() - 0.12f, sides, 0.06f}, 0.015f);
}

// A canvas roof over the load floor on hoops, from `bottom` to `top`.
void addCanvas(BodyBuilder& b, float bottom, float top) {
  const BodyLayout& l = b.layout;
  const float x = l.halfWidth - 0.02f;
  const float from = l.cabRear - 0.14f, to = l.rear + 0.02f;
  const Profile section = roundedOutline(
      {{{-x, bottom}, 0.01f}, {{x, bottom}, 0.01f}, {{x, top}, 0.34f}, {{-x, top}, 0.34f}}, 5);
  // The section is drawn across the body, so a quarter turn about the vertical lays the extrusion
  // along z. The section is symmetric, so either direction of turn would do.
  b.add(Finish::Fabric, extrudedOutline(section, from - to, 0.05f, 2),
        place({0, 0, (from + to) / 2}, engine::angleAxis(90, engine::kUp)), kCanvas);
  const float hoop = x + 0.012f;
  for (int i = 0; i < 4; ++i) {
    // The first and last hoops stand 0.15 in from the canvas's ends, the others evenly between: a
    // canvas 3.3 long spaces them 1.0 apart.
    const float z = from - 0.15f - (from - to - 0.3f) * static_cast<float>(i) / 3;
    b.tube(
        Finish::Dark,
        {{hoop, bottom, z}, {hoop, top + 0.012f, z}, {-hoop, top + 0.012f, z}, {-hoop, bottom, z}},
        0.018f, 0.35f);
  }
}

void addTank(BodyBuilder& b, float floor) {
  const BodyLayout& l = b.layout;
  const float radius = std::min(l.halfWidth - 0.06f, 0.66f);
  const float from = l.cabRear - 0.14f, to = l.rear + 0.08f;
  const float y = floor + radius + 0.04f;
  // The profile is given as radius and z; it starts and ends at radius 0, which closes both ends
  // of the tank.
  const MeshData shell = lathe(
      roundedPath(
          {{{0, to}}, {{radius, to + 0.12f}, 0.3f}, {{radius, from - 0.12f}, 0.3f}, {{0, from}}},
          4),
      24);
  b.add(Finish::Metal, shell, place({0, y, 0}));
  for (int i = 0; i < 3; ++i) {
    // Bands at 0.35 from either end and one in the middle, each over a saddle that bridges the 4
    // cm gap between floor and tank.
    const float z = to + 0.35f + (from - to - 0.7f) * static_cast<float>(i) / 2;
    b.add(
        Finish::Dark,
        lathe(roundedPath({{{radius + 0.015f, z - 0.04f}}, {{radius + 0.015f, z + 0.04f}}}, 1), 24),
        place({0, y, 0}));
    b.box(Finish::Dark, {0, floor + 0.06f, z}, {1.5f * radius, 0.16f, 0.14f}, 0.02f);
  }
  b.box(Finish::Dark, {0, y + radius + 0.02f, (from + to) / 2}, {0.36f, 0.03f, from - to - 0.5f},
        0.008f);
  for (float side : {1.0f, -1.0f})
    b.tube(Finish::Metal,
           {{side * 0.18f, floor, l.rear - 0.02f}, {side * 0.18f, y + radius, l.rear + 0.25f}},
           0.018f, 0);
  for (int i = 1; i < 6; ++i) {
    const float t = static_cast<float>(i) / 6;
    // Height and z use the same t as the ladder's leaning rails, so the rungs meet them: halfway
    // up, z is l.rear + 0.115.
    const float rungY = floor + (y + radius - floor) * t;
    const float rungZ = l.rear - 0.02f + 0.27f * t;
    b.tube(Finish::Metal, {{-0.18f, rungY, rungZ}, {0.18f, rungY, rungZ}}, 0.012f, 0);
  }
}

void addCrates(BodyBuilder& b, float floor) {
  const BodyLayout& l = b.layout;
  const float from = l.cabRear - 0.3f, to = l.rear + 0.2f;
  const float size = std::min(0.8f, l.halfWidth - 0.08f);
  // Whole rows that fit, at least one even on a short bed: 3.0 m of room and crates of 0.8 give
  // three.
  const int count = std::max(1, static_cast<int>((from - to) / (size + 0.1f)));
  for (int i = 0; i < count; ++i) {
    const float z = from - (size + 0.1f) * (static_cast<float>(i) + 0.5f);
    for (float side : {1.0f, -1.0f}) {
      // Full and four-fifths height alternate like a chequerboard: in row 0 the crate at +x is the
      // tall one, in row 1 the one at -x.
      const float h = size * (0.8f + 0.2f * static_cast<float>((i + (side > 0)) % 2));
      b.add(Finish::Fabric, bevelledBox({size, h, size}, 0.03f),
            place({side * (size / 2 + 0.04f), floor + 0.12f + h / 2, z}), kCrate);
    }
  }
  b.tube(Finish::Metal,
         {{l.halfWidth - 0.05f, floor + 0.1f, l.cabRear - 0.1f},
          {l.halfWidth - 0.05f, floor + 1.0f, l.cabRear - 0.1f},
          {-(l.halfWidth - 0.05f), floor + 1.0f, l.cabRear - 0.1f},
          {-(l.halfWidth - 0.05f), floor + 0.1f, l.cabRear - 0.1f}},
         0.03f, 0.1f);
}

// The cab, and behind it the frame up to the load floor, whose height it returns.
float addTruck(BodyBuilder& b) {
  addTruckCab(b);
  const float floor = cargoFloor(b.layout);
  addFrame(b, floor);
  return floor;
}

}  // namespace

void buildMilitaryTruck(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const float floor = addTruck(b);
  addPlatform(b, floor, 0.32f);
  // The canvas starts 4 cm below the top of the side boards, which is floor + 0.44, so no gap
  // shows. It is at least 0.95 tall even behind a low cab.
  addCanvas(b, floor + 0.4f, std::max(l.roof + 0.12f, floor + 1.35f));
}

void buildFlatbed(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const float floor = addTruck(b);
  addPlatform(b, floor, 0.12f);
  addCrates(b, floor);
  if (b.shape.has("light_bar")) addLightBar(b, l.front - 0.2f, l.roof + 0.08f, 0.4f * l.width());
}

void buildTanker(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const float floor = addTruck(b);
  addTank(b, floor);
  if (b.shape.has("light_bar")) addLightBar(b, l.front - 0.2f, l.roof + 0.08f, 0.4f * l.width());
}

}  // namespace content::art
