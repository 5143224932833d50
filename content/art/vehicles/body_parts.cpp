/*
 * Turns side-view outlines into body panels and collects the geometry by finish. Outlines are (z,
 * y) points walked counter-clockwise and extruded across x. sideOutline cuts the wheel arches out
 * of a panel's bottom edge, addFlares puts lips around those arches, and addCab forms the closed
 * cabin with its glass. The vehicle classes reach the model through BodyBuilder's add methods,
 * whose pair versions also append a copy mirrored in x.
 */
#include "content/art/vehicles/body_parts.h"

#include <algorithm>
#include <cmath>

namespace content::art {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Arcs are sampled this often; their points round into a smooth curve.
constexpr int kArcSteps = 8;
constexpr float kSmooth = 10.0f;
// Glass stands this far proud of the panels it sits in, so it shows on both faces.
constexpr float kGlassProud = 0.006f;
// Width of painted frame left around the glass.
constexpr float kPillar = 0.07f;

const Mat4 kMirrorX = place({0, 0, 0}, engine::kIdentity, {-1, 1, 1});

// Angle 0 is the arch's top and positive angles go to the rear, so a quarter turn gives z = a.z -
// radius.
Vec2 arcPoint(const Arch& a, float radius, float fromTop) {
  return {a.z - radius * std::sin(fromTop), a.y + radius * std::cos(fromTop)};
}

// The angle from the top at which an arch of `radius` meets the line y = bottom.
float meetsBottom(const Arch& a, float radius, float bottom) {
  // Negative when the line runs below the wheel's centre, which gives an angle over 90 degrees:
  // radius 0.5 and -0.3 give about 127. The max keeps the root real when the line misses the
  // circle.
  const float below = bottom - a.y;
  return std::atan2(std::sqrt(std::max(radius * radius - below * below, 0.0f)), below);
}

float clampedAsin(float value) {
  return std::asin(std::clamp(value, -1.0f, 1.0f));
}

// Adds the arch's curve to the bottom edge walked from the rear; `clippedRear`/`clippedFront`
// say whether the panel's ends cut it.
void addArchCut(std::vector<Corner>& c, const Arch& a, float radius, float bottom, float rear,
                float front, bool& clippedRear, bool& clippedFront) {
  const float reach = meetsBottom(a, radius, bottom);
  const float span = radius * std::sin(reach);
  if (a.z + span <= rear || a.z - span >= front) return;
  float from = reach;
  float to = -reach;
  clippedRear = a.z - span < rear;
  clippedFront = a.z + span > front;
  // The panel ends inside the opening, so the arc starts where it crosses that end. With the end
  // 0.3 behind the centre and radius 0.5 this is about 37 degrees, 0.4 above the centre.
  if (clippedRear) from = clampedAsin((a.z - rear) / radius);
  if (clippedFront) to = clampedAsin((a.z - front) / radius);
  for (int k = 0; k <= kArcSteps; ++k) {
    const bool end = k == 0 || k == kArcSteps;
    const float angle = from + (to - from) * static_cast<float>(k) / kArcSteps;
    const bool panelEnd = (k == 0 && clippedRear) || (k == kArcSteps && clippedFront);
    // A point on the panel's end stays sharp to keep that end straight; the opening's own lips get
    // a small rounding.
    c.push_back({arcPoint(a, radius, angle), panelEnd ? 0.0f : (end ? 0.015f : kSmooth), 1});
  }
}

// Shrinks a convex polygon by `by` on every side.
std::vector<Vec2> insetConvex(const std::vector<Vec2>& polygon, float by) {
  std::vector<Vec2> out;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[(i + n - 1) % n], b = polygon[i], c = polygon[(i + 1) % n];
    const Vec2 in = glm::normalize(b - a), on = glm::normalize(c - b);
    const Vec2 n1{-in.y, in.x}, n2{-on.y, on.x};  // inward for a counter-clockwise polygon
    // Moves the corner so that both edges shift by exactly `by`: at a right angle it goes `by`
    // along each normal. The lower limit of 0.1 stops a very sharp corner from shooting far away.
    // Neighbouring points must differ, or normalize divides by zero.
    out.push_back(b + (n1 + n2) * (by / std::max(1 + glm::dot(n1, n2), 0.1f)));
  }
  return out;
}

std::vector<Corner> cornersOf(const std::vector<Vec2>& points, float radius) {
  std::vector<Corner> out;
  for (const Vec2& p : points) out.push_back({p, radius});
  return out;
}

// A pane lying along the outline's edge from `from` to `to` (walked counter-clockwise), set in
// by `inset` at both ends.
void addPane(BodyBuilder& b, Vec2 from, Vec2 to, float inset, float width) {
  const Vec2 along = glm::normalize(to - from);
  // Points out of the outline because the edge is walked counter-clockwise; reversed ends would
  // put the proud face inside.
  const Vec2 out{along.y, -along.x};
  const Vec2 p0 = from + along * inset, p1 = to - along * inset;
  const std::vector<Vec2> pane{p0 + out * kGlassProud, p1 + out * kGlassProud, p1 - out * 0.01f,
                               p0 - out * 0.01f};
  b.add(Finish::Glass, extrudedOutline(roundedOutline(cornersOf(pane, 0)), width, 0.003f, 1));
}

}  // namespace

void BodyBuilder::add(Finish finish, const MeshData& part, const Mat4& at, const Vec4& tint) {
  model[finish].append(part, at, tint);
}

void BodyBuilder::addPair(Finish finish, const MeshData& part, const Mat4& at, const Vec4& tint) {
  add(finish, part, at, tint);
  // The mirror is applied after the part's own placement, so the copy lands across the body's
  // middle plane.
  add(finish, part, kMirrorX * at, tint);
}

void BodyBuilder::box(Finish finish, const Vec3& centre, const Vec3& size, float bevel,
                      const engine::Quat& rotation) {
  add(finish, bevelledBox(size, bevel), place(centre, rotation));
}

void BodyBuilder::boxPair(Finish finish, const Vec3& centre, const Vec3& size, float bevel) {
  addPair(finish, bevelledBox(size, bevel), place(centre));
}

void BodyBuilder::tube(Finish finish, const std::vector<Vec3>& path, float radius, float bend) {
  // The art:: prefix is needed: inside the class, plain `tube` would find this method.
  add(finish, art::tube(path, radius, 8, bend));
}

void BodyBuilder::tubePair(Finish finish, const std::vector<Vec3>& path, float radius, float bend) {
  addPair(finish, art::tube(path, radius, 8, bend), Mat4(1.0f));
}

Profile sideOutline(const BodyLayout& l, float bottom, float rear, float front,
                    const std::vector<Corner>& top, float archGrow) {
  std::vector<Arch> arches = l.arches;
  // The bottom edge is walked from the rear, so the arches must come in rising z; a copy is sorted
  // and the layout keeps its order.
  std::sort(arches.begin(), arches.end(), [](const Arch& a, const Arch& b) { return a.z < b.z; });
  std::vector<Corner> c;
  bool clippedRear = false, clippedFront = false;
  for (const Arch& a : arches) {
    const float radius = a.radius + archGrow;
    // Skips an arch whose circle lies wholly below or above the bottom edge and so cuts nothing.
    if (a.y + radius <= bottom + 1e-3f || a.y - radius >= bottom) continue;
    bool cutRear = false, cutFront = false;
    addArchCut(c, a, radius, bottom, rear, front, cutRear, cutFront);
    clippedRear = clippedRear || cutRear;
    clippedFront = clippedFront || cutFront;
  }
  // An arch that cuts the panel's end has already put a point there; a corner as well would fold
  // the outline back over the opening.
  if (!clippedRear) c.insert(c.begin(), {{rear, bottom}, l.bevel});
  if (!clippedFront) c.push_back({{front, bottom}, l.bevel});
  c.insert(c.end(), top.begin(), top.end());
  return roundedOutline(c, 2);
}

void addSidePanel(BodyBuilder& b, Finish finish, const Profile& outline, float width, float x) {
  b.add(finish, extrudedOutline(outline, width, b.layout.bevel, 1), place({x, 0, 0}));
}

void addFlares(BodyBuilder& b, Finish finish, float bottom, float thickness) {
  const float depth = 0.12f + b.shape.flare;
  // Puts the outer face at halfWidth + flare and the inner face 0.12 inside the body's side, so
  // the lip stays joined to it.
  const float x = b.layout.halfWidth + b.shape.flare - depth / 2;
  for (const Arch& a : b.layout.arches) {
    const float inner = a.radius;
    const float outer = a.radius + thickness;
    if (a.y + inner <= bottom) continue;
    std::vector<Corner> c;
    const float outerReach = meetsBottom(a, outer, bottom);
    const float innerReach = meetsBottom(a, inner, bottom);
    // Over the outer arc from front to rear, then back along the inner one, which closes a
    // counter-clockwise crescent.
    for (int k = 0; k <= kArcSteps; ++k) {
      const float t = static_cast<float>(k) / kArcSteps;
      const bool end = k == 0 || k == kArcSteps;
      c.push_back({arcPoint(a, outer, -outerReach + 2 * outerReach * t), end ? 0.01f : kSmooth, 1});
    }
    for (int k = 0; k <= kArcSteps; ++k) {
      const float t = static_cast<float>(k) / kArcSteps;
      const bool end = k == 0 || k == kArcSteps;
      c.push_back({arcPoint(a, inner, innerReach - 2 * innerReach * t), end ? 0.01f : kSmooth, 1});
    }
    b.addPair(finish, extrudedOutline(roundedOutline(c, 1), depth, 0.015f, 1), place({x, 0, 0}));
  }
}

void addCab(BodyBuilder& b, const CabShape& cab) {
  const BodyLayout& l = b.layout;
  // The order matters below: 2 and 3 are the roof corners, 1 to 2 is the windscreen and 3 to 0 the
  // rear window. The foot sinks 0.02 under the belt to leave no gap.
  const std::vector<Vec2> walls{{cab.rear, l.belt - 0.02f},
                                {cab.front, l.belt - 0.02f},
                                {cab.front - cab.rake, l.roof},
                                {cab.rear + cab.rearSlope, l.roof}};
  std::vector<Corner> shell = cornersOf(walls, 0.02f);
  shell[2].radius = shell[3].radius = 0.08f;
  b.add(Finish::Paint, extrudedOutline(roundedOutline(shell), cab.width, l.bevel * 1.4f, 1));
  const std::vector<Vec2> window = insetConvex(walls, kPillar);
  // One slab of glass through the whole cab makes the side windows on both sides, standing 0.006
  // out of the paint.
  b.add(Finish::Glass, extrudedOutline(roundedOutline(cornersOf(window, 0.03f)),
                                       cab.width + 2 * kGlassProud, 0.003f, 1));
  // Wider than the glass by 0.006 on each side, so the pillars show in front of it.
  for (float z : cab.pillars)
    b.box(Finish::Paint, {0, (l.belt + l.roof) / 2, z},
          {cab.width + 4 * kGlassProud, l.roof - l.belt - 0.04f, 0.08f}, 0.01f);
  const float paneWidth = cab.width - 2 * kPillar;
  addPane(b, walls[1], walls[2], kPillar, paneWidth);
  addPane(b, walls[3], walls[0], kPillar, paneWidth);
}

}  // namespace content::art
