/*
 * Assembles an open buggy: a floor, a wedge nose, side pods, an engine at the tail, two seats and
 * a tube cage around them. buildBuggy works out where the nose starts and the cage's stations,
 * then hands them to the helpers, which take the other positions from b.layout. The helpers append
 * geometry to the same builder and return nothing, so parts meet only because they use the same
 * numbers.
 */
#include <algorithm>
#include <cmath>

#include "content/art/vehicles/body_classes.h"
#include "content/art/vehicles/body_fittings.h"

namespace content::art {

using engine::Vec3;

namespace {

constexpr float kCageTube = 0.035f;

// Stations shared by the cage's tubes, so that tubes meeting at a joint end at the same
// coordinates.
struct Cage {
  float x;     // the cage's sides
  float foot;  // its lowest rails
  float roof;  // its top
  float hoop;  // z of the main hoop behind the seats
  float nose;  // z where the front pillars rise from the nose
  float brow;  // z of the roof's front edge
};

void addCage(BodyBuilder& b, const Cage& c) {
  const BodyLayout& l = b.layout;
  // The hoops lean inwards: the roof is 0.06 narrower on each side than the feet.
  const float top = c.x - 0.06f;
  b.tube(Finish::Paint,
         {{c.x, c.foot, c.hoop},
          {top, c.roof, c.hoop},
          {-top, c.roof, c.hoop},
          {-c.x, c.foot, c.hoop}},
         kCageTube, 0.16f);
  b.tube(Finish::Paint,
         {{c.x, l.belt - 0.05f, c.nose},
          {top - 0.03f, c.roof, c.brow},
          {-(top - 0.03f), c.roof, c.brow},
          {-c.x, l.belt - 0.05f, c.nose}},
         kCageTube, 0.12f);
  b.tubePair(Finish::Paint, {{top - 0.03f, c.roof, c.brow}, {top, c.roof, c.hoop}}, kCageTube, 0);
  // Stays from the hoop's top down to the tail. buildBuggy hangs the tail lights close to their
  // lower ends, so move both together.
  b.tubePair(Finish::Paint,
             {{top, c.roof - 0.02f, c.hoop}, {c.x - 0.1f, c.foot + 0.35f, l.rear + 0.12f}},
             kCageTube, 0);
  b.tubePair(Finish::Paint, {{c.x, c.foot + 0.38f, c.nose}, {c.x, c.foot + 0.38f, c.hoop}},
             kCageTube, 0);
  b.tubePair(Finish::Paint, {{c.x, c.foot, c.nose + 0.1f}, {c.x, c.foot, l.rear + 0.12f}},
             kCageTube, 0);
  // One diagonal brace across the hoop from upper right to lower left, so it is a single tube and
  // not a mirrored pair.
  b.tube(Finish::Paint, {{top, c.roof - 0.03f, c.hoop}, {-c.x, c.foot + 0.08f, c.hoop}}, kCageTube,
         0);
}

void addNose(BodyBuilder& b, float from) {
  const BodyLayout& l = b.layout;
  // The side profile in (z, y), walked counter-clockwise from the lower rear corner, then extruded
  // across 75% of the body's width.
  const Profile side = roundedOutline({{{from, l.sill}, 0.02f},
                                       {{l.front, l.sill + 0.1f}, 0.05f},
                                       {{l.front - 0.06f, l.belt - 0.16f}, 0.06f},
                                       {{from, l.belt - 0.02f}, 0.04f}});
  b.add(Finish::Paint, extrudedOutline(side, 0.75f * l.width(), l.bevel, 2));
  b.box(Finish::Dark, {0, l.sill - 0.01f, (from + l.front) / 2},
        {0.6f * l.width(), 0.03f, l.front - from}, 0.01f);
  addHeadlights(b, {0.22f * l.width(), l.belt - 0.12f, l.front - 0.05f}, 0.13f);
}

// Low pods along the sides between the wheels, clear of the tyres.
void addSidePods(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  // Starts from the body's full length and pulls each end in to the nearest arch: an arch at z =
  // 1.2 with radius 0.5 puts the front at 0.65.
  float rear = l.rear, front = l.front;
  for (const Arch& a : l.arches) {
    if (a.z > 0) front = std::min(front, a.z - a.radius - 0.05f);
    if (a.z < 0) rear = std::max(rear, a.z + a.radius + 0.05f);
  }
  // Too little room between the wheels: the buggy goes without pods.
  if (front - rear < 0.3f) return;
  b.boxPair(Finish::Paint, {l.halfWidth - 0.1f, l.sill + 0.14f, (front + rear) / 2},
            {0.2f, 0.28f, front - rear}, 0.04f);
}

void addEngine(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const Vec3 at{0, l.sill + 0.28f, l.rear + 0.42f};
  b.box(Finish::Dark, at, {0.7f, 0.42f, 0.6f}, 0.04f);
  // Turned about z, then stood upright by the -90 degree rotation. Its lower end sinks 0.02 into
  // the engine block, so no gap shows.
  b.add(Finish::Metal,
        lathe(roundedPath({{{0.11f, -0.1f}}, {{0.11f, 0.1f}, 0.02f}, {{0, 0.1f}}}, 2), 12),
        place(at + Vec3(0.15f, 0.29f, 0.05f), engine::angleAxis(-90, engine::kRight)));
}

}  // namespace

void buildBuggy(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const float noseFrom = l.front - 0.75f;
  b.box(Finish::Dark, {0, l.sill + 0.03f, (noseFrom + l.rear + 0.3f) / 2},
        {l.width() - 0.2f, 0.05f, noseFrom - l.rear - 0.3f}, 0.015f);
  addNose(b, noseFrom);
  addSidePods(b);
  addEngine(b);
  // The hips lie on the driver's side only; taking the size of x gives a seat on both sides.
  for (float side : {1.0f, -1.0f})
    addSeat(b, {side * std::abs(l.hips.x), l.hips.y - 0.02f, l.hips.z}, 0.42f);
  // Filled by position, so the values must follow the order of Cage's fields.
  const Cage cage{l.halfWidth - 0.12f, l.sill + 0.05f,   l.roof,
                  l.hips.z - 0.4f,     noseFrom + 0.02f, l.windscreen - 0.3f};
  addCage(b, cage);
  b.box(Finish::Dark, {0, l.belt - 0.06f, noseFrom - 0.08f}, {l.width() - 0.35f, 0.1f, 0.16f},
        0.02f);
  addTailLights(b, {cage.x - 0.1f, cage.foot + 0.4f, l.rear + 0.1f}, {0.07f, 0.07f});
  if (b.shape.has("light_bar")) addLightBar(b, cage.brow + 0.04f, l.roof + 0.07f, cage.x - 0.12f);
}

}  // namespace content::art
