/*
 * Builds the open-top car and the SUV. Both start with a painted hull whose wheel openings come
 * from the layout, add their own upper part (tub and framed windscreen, or a closed cab with
 * doors), and finish with the shared fittings. The nose height is chosen once in each and given to
 * both the hull and the front end. Roll bar, spare wheel, roof rack and light bar depend on the
 * shape's named options.
 */
#include <algorithm>
#include <cmath>

#include "content/art/vehicles/body_classes.h"
#include "content/art/vehicles/body_fittings.h"

namespace content::art {

using engine::Vec3;

namespace {

void addSeats(BodyBuilder& b, float width) {
  const BodyLayout& l = b.layout;
  for (float side : {1.0f, -1.0f})
    addSeat(b, {side * std::abs(l.hips.x), l.hips.y - 0.02f, l.hips.z}, width);
}

// A windscreen in a tube frame leaning back over an open body.
void addOpenWindscreen(BodyBuilder& b, float height, float lean) {
  const BodyLayout& l = b.layout;
  const float x = l.halfWidth - 0.07f;
  const float z = l.windscreen;
  const float top = l.belt + height;
  b.tube(Finish::Paint, {{x, l.belt, z}, {x, top, z - lean}, {-x, top, z - lean}, {-x, l.belt, z}},
         0.03f, 0.06f);
  // The frame's angle from the vertical: a lean of 0.12 over 0.44 is about 15 degrees. It is
  // negated below so that the pane's top goes backwards with the frame.
  const float tilt = std::atan2(lean, height) * engine::kRadToDeg;
  b.box(Finish::Glass, {0, l.belt + height / 2, z - lean / 2},
        {2 * x - 0.05f, height - 0.05f, 0.012f}, 0.003f, engine::angleAxis(-tilt, engine::kRight));
  addMirrors(b, {x + 0.03f, l.belt + 0.1f, z - 0.03f});
}

// The lower body: hood falling `noseDrop` to the nose, the window line back to the tail.
void addHull(BodyBuilder& b, float noseDrop, float tailRadius) {
  const BodyLayout& l = b.layout;
  // sideOutline walks the bottom edge from rear to front, so these top corners must run from nose
  // to tail to close the outline.
  addSidePanel(b, Finish::Paint,
               sideOutline(l, l.sill, l.rear, l.front,
                           {{{l.front, l.belt - noseDrop}, 0.1f},
                            {{l.windscreen, l.belt}, 0.05f},
                            {{l.rear, l.belt}, tailRadius}}),
               l.width());
}

}  // namespace

void buildOpenTop(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  // Also the height passed to addFrontEnd, which keeps the grille and lamps under the hood's edge.
  const float nose = l.belt - 0.1f;
  addHull(b, l.belt - nose, 0.1f);
  // The open tub seen from above: a dark floor inside the walls, the dashboard at its front.
  const float tubFront = l.windscreen - 0.06f, tubRear = l.rear + 0.12f;
  // The hull is a solid block, so the tub is suggested by a dark plate on top of it. The plate
  // rises 0.01 above the belt; level with it, the two surfaces would coincide.
  b.box(Finish::Dark, {0, l.belt + 0.004f, (tubFront + tubRear) / 2},
        {l.width() - 0.16f, 0.012f, tubFront - tubRear}, 0.004f);
  b.box(Finish::Dark, {0, l.belt + 0.06f, l.windscreen - 0.1f}, {l.width() - 0.2f, 0.12f, 0.18f},
        0.03f);
  addOpenWindscreen(b, 0.44f, 0.12f);
  addSeats(b, 0.42f);
  if (b.shape.has("roll_bar")) addRollBar(b, l.hips.z - 0.42f, l.belt, l.belt + 0.62f, l.halfWidth);
  addFlares(b, Finish::Dark, l.sill, 0.07f);
  addFrontEnd(b, nose, false, Finish::Dark);
  addRearEnd(b, l.belt, Finish::Dark);
  // Half the wheel's width plus 0.05 behind the tail, so the tyre clears the body.
  if (b.shape.has("spare_wheel"))
    addSpareWheel(b, {0, l.belt - 0.04f, l.rear - l.wheelWidth / 2 - 0.05f}, -engine::kForward,
                  l.wheelRadius, l.wheelWidth);
}

void buildSuv(BodyBuilder& b) {
  const BodyLayout& l = b.layout;
  const float nose = l.belt - 0.08f;
  addHull(b, l.belt - nose, 0.06f);
  const float rake = 0.42f;
  const float doorB = l.windscreen - 0.95f;
  const float doorC = doorB - 0.85f;
  CabShape cab{l.windscreen, l.rear + 0.03f, rake, 0.1f, l.width() - 0.06f, {doorB}};
  // A second pillar needs more than 0.45 of body behind it. With the windscreen at 0.6, doorC is
  // -1.2: a tail at -2.2 gets the pillar, one at -1.5 does not.
  if (doorC > l.rear + 0.45f) cab.pillars.push_back(doorC);
  addCab(b, cab);
  std::vector<float> seams{l.windscreen - 0.03f, doorB};
  // Same test as for the pillar, so a rear door has both its pillar and its seam or neither.
  if (doorC > l.rear + 0.45f) seams.push_back(doorC - 0.02f);
  addDoorSeams(b, seams, l.sill + 0.08f, l.belt - 0.02f, l.halfWidth);
  addSeats(b, 0.44f);
  addFlares(b, Finish::Dark, l.sill, 0.05f);
  addFrontEnd(b, nose, true, Finish::Dark);
  addRearEnd(b, l.belt, Finish::Dark);
  addMirrors(b, {l.halfWidth - 0.03f, l.belt + 0.1f, l.windscreen - 0.12f});
  // The roof's front edge is at windscreen - rake; the rack stops 0.1 behind it and the light bar
  // sits 0.02 ahead of it.
  if (b.shape.has("roof_rack"))
    addRoofRack(b, l.rear + 0.25f, l.windscreen - rake - 0.1f, l.roof + 0.07f, l.halfWidth - 0.05f);
  if (b.shape.has("light_bar")) addLightBar(b, l.windscreen - rake + 0.02f, l.roof + 0.08f, 0.5f);
  if (b.shape.has("spare_wheel"))
    addSpareWheel(b, {0, l.belt - 0.02f, l.rear - l.wheelWidth / 2 - 0.03f}, -engine::kForward,
                  l.wheelRadius, l.wheelWidth);
}

}  // namespace content::art
