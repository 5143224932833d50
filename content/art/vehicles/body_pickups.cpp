/*
 * Builds three bodies with an open bed: an ordinary pickup, a heavy one and a desert racer. Each
 * builder hands five proportions to addPickup, which adds the painted shell, the bed, the cab and
 * its fittings, and returns the heights and cab shape it worked out. The builder then places its
 * own front end and extras from those returned numbers, so they follow the body when its
 * proportions change. All parts go into the one BodyBuilder passed along, with z forward, y up and
 * x across.
 */
#include <algorithm>

#include "content/art/vehicles/body_classes.h"
#include "content/art/vehicles/body_fittings.h"

namespace content::art {

using engine::Vec3;

namespace {

// The bed's floor never dips below the wheel arches' tops, so no arch breaks through it.
float bedFloorOf(const BodyLayout& l, float depth) {
  // With the belt at 1.2, a depth of 0.42 and arch tops at 0.8, the wanted floor of 0.78 gives way
  // to 0.84.
  return std::max(l.belt - depth, l.archTop() + 0.04f);
}

// Hood, cab floor and, a step down behind the cab, the bed's floor.
void addPickupBody(BodyBuilder& b, float nose, float bedFloor) {
  const BodyLayout& l = b.layout;
  // Two corners share z at cabRear, which makes the drop from the window line to the bed a
  // vertical step.
  addSidePanel(b, Finish::Paint,
               sideOutline(l, l.sill, l.rear, l.front,
                           {{{l.front, nose}, 0.1f},
                            {{l.windscreen, l.belt}, 0.06f},
                            {{l.cabRear, l.belt}, 0.02f},
                            {{l.cabRear, bedFloor}},
                            {{l.rear, bedFloor}, 0.02f}}),
               l.width());
}

void addBed(BodyBuilder& b, float floor) {
  const BodyLayout& l = b.layout;
  const float wall = 0.06f;
  // Starts 2 cm under the floor so that it overlaps the shell. The floor is at least 4 cm over the
  // arches, so they don't cut this outline.
  const Profile side = sideOutline(l, floor - 0.02f, l.rear, l.cabRear,
                                   {{{l.cabRear, l.belt}, 0.02f}, {{l.rear, l.belt}, 0.02f}});
  for (float s : {1.0f, -1.0f})
    addSidePanel(b, Finish::Paint, side, wall, s * (l.halfWidth - wall / 2));
  const float inside = l.width() - 2 * wall;
  // The tailgate fits between the side walls, hence the inside width.
  b.box(Finish::Paint, {0, (floor + l.belt) / 2, l.rear + wall / 2}, {inside, l.belt - floor, wall},
        0.015f);
  b.box(Finish::Dark, {0, floor + 0.008f, (l.cabRear + l.rear) / 2},
        {inside, 0.016f, l.cabRear - l.rear - 2 * wall}, 0.004f);
  // Caps on the side walls, 5 mm proud of them on either face.
  b.boxPair(Finish::Dark, {l.halfWidth - wall / 2, l.belt + 0.012f, (l.cabRear + l.rear) / 2},
            {wall + 0.01f, 0.024f, l.cabRear - l.rear}, 0.006f);
}

void addCabFittings(BodyBuilder& b, const CabShape& cab) {
  const BodyLayout& l = b.layout;
  // Needs at least one pillar, since front() on an empty list is undefined; the door ends at that
  // pillar.
  addDoorSeams(b, {l.windscreen - 0.03f, cab.pillars.front()}, l.sill + 0.08f, l.belt - 0.02f,
               l.halfWidth);
  addMirrors(b, {cab.width / 2, l.belt + 0.1f, l.windscreen - 0.1f});
  // Taking abs gives one seat on either side, whichever side the layout's hips are on.
  for (float side : {1.0f, -1.0f})
    addSeat(b, {side * std::abs(l.hips.x), l.hips.y - 0.02f, l.hips.z}, 0.44f);
}

// How a pickup's hood, bed and cab are drawn.
struct PickupShape {
  // The builders fill these fields by position, so their order matters.
  float noseDrop;   // the hood's front edge below the window line
  float bedDepth;   // the bed's floor below the window line, when the wheels leave room
  float rake;       // the windscreen's lean
  float rearSlope;  // the cab's back wall's lean
  float narrower;   // the cab is this much narrower than the body
};

struct Pickup {
  float nose;
  float floor;
  CabShape cab;
};

Pickup addPickup(BodyBuilder& b, const PickupShape& shape) {
  const BodyLayout& l = b.layout;
  // The single pillar stands 0.3 m ahead of the cab's back wall and also marks the door's rear
  // edge.
  const Pickup p{l.belt - shape.noseDrop,
                 bedFloorOf(l, shape.bedDepth),
                 {l.windscreen,
                  l.cabRear,
                  shape.rake,
                  shape.rearSlope,
                  l.width() - shape.narrower,
                  {l.cabRear + 0.3f}}};
  addPickupBody(b, p.nose, p.floor);
  addBed(b, p.floor);
  addCab(b, p.cab);
  addCabFittings(b, p.cab);
  return p;
}

void addBullBar(BodyBuilder& b, float nose) {
  const BodyLayout& l = b.layout;
  const float x = 0.55f * l.halfWidth;
  const float z = l.front + 0.16f;
  b.tube(Finish::Metal,
         {{x, l.sill, z}, {x, nose + 0.06f, z}, {-x, nose + 0.06f, z}, {-x, l.sill, z}}, 0.035f,
         0.14f);
  // A straight bar of two points, so it needs no bend.
  b.tube(Finish::Metal, {{x, nose - 0.12f, z}, {-x, nose - 0.12f, z}}, 0.028f, 0);
}

}  // namespace

void buildPickup(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const Pickup p = addPickup(b, {0.08f, 0.42f, 0.38f, 0.03f, 0.06f});
  addFlares(b, Finish::Paint, l.sill, 0.04f);
  addFrontEnd(b, p.nose, true, Finish::Metal);
  addRearEnd(b, l.belt, Finish::Dark);
}

void buildHeavyPickup(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const Pickup p = addPickup(b, {0.05f, 0.4f, 0.34f, 0.03f, 0.05f});
  addFlares(b, Finish::Dark, l.sill, 0.13f);
  addFrontEnd(b, p.nose, true, Finish::Metal);
  addBullBar(b, p.nose);
  addRearEnd(b, l.belt, Finish::Metal);
  // The windscreen's top lies `rake` behind its foot, so the bar sits 2 cm ahead of that edge.
  if (b.shape.has("light_bar"))
    addLightBar(b, l.windscreen - p.cab.rake + 0.02f, l.roof + 0.08f, 0.42f * p.cab.width);
}

void buildDesertRacer(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const Pickup p = addPickup(b, {0.22f, 0.3f, 0.55f, 0.12f, 0.14f});
  // The z of the windscreen's top edge, from which the roof scoop and the light bar are placed.
  const float scoopZ = l.windscreen - p.cab.rake;
  b.box(Finish::Paint, {0, l.roof + 0.05f, scoopZ - 0.28f}, {0.34f, 0.1f, 0.42f}, 0.03f);
  // Centred on the scoop's front face: the scoop is 0.42 long around scoopZ - 0.28, so it ends at
  // scoopZ - 0.07.
  b.box(Finish::Dark, {0, l.roof + 0.05f, scoopZ - 0.07f}, {0.28f, 0.07f, 0.01f}, 0.003f);
  if (b.shape.number > 0)
    addNumberPanels(b, l.windscreen - 0.55f, (l.sill + l.belt) / 2 + 0.04f, b.shape.number);
  if (b.shape.has("light_bar")) addLightBar(b, scoopZ + 0.03f, l.roof + 0.08f, 0.4f * p.cab.width);
  addFlares(b, Finish::Dark, l.sill, 0.11f);
  addFrontEnd(b, p.nose, false, Finish::Dark);
  addRearEnd(b, l.belt, Finish::Dark);
  // Lies flat, 2 cm above the bed's floor. A bed 1.2 m long caps its radius at 0.54, so the wheel
  // takes at most nine tenths of the length.
  if (b.shape.has("spare_wheel"))
    addSpareWheel(b, {0, p.floor + l.wheelWidth / 2 + 0.02f, (l.cabRear + l.rear) / 2}, engine::kUp,
                  std::min(l.wheelRadius, 0.45f * (l.cabRear - l.rear)), l.wheelWidth);
}

}  // namespace content::art
