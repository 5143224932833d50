/*
 * Lays out the fixed ends of a course, its arched bridges and the step that places its land. Each
 * CourseBuilder method extends the road from the cursor and adds parts that create gates, markers,
 * decks and water later, from values copied now. A bridge also records a creek in the plan's land.
 * ground() copies that land, so it has to come after every piece that adds a creek or a pit.
 */
#include <algorithm>
#include <cmath>

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/bridge_look.h"
#include "content/levels/course_builder.h"
#include "content/levels/course_ground.h"
#include "content/levels/ground_looks.h"
#include "engine/physics.h"

// The start, the finish, the land around the course and the arched bridges.
namespace content {

namespace {

// A bridge's stream runs this far below the road it interrupts, its banks this wide.
constexpr float kCreekDepth = 2.0f;
// The horizontal distance a bank needs to climb from the stream's bed to the road's level at the
// land's slope.
constexpr float kCreekBankRun = kCreekDepth / kLandSlope;
constexpr float kCreekWater = 0.35f;
// How far above the road the start marker sits, so a placed vehicle settles onto its wheels.
constexpr float kStartClearance = 0.6f;
constexpr float kStartLength = 24.0f;
// The start gate stands over the pad ahead of the waiting vehicle.
constexpr float kStartGate = 14.0f;
constexpr float kDeckThickness = 0.4f;

// Smooth step from 0 to 1, level at both ends and steepest in the middle, at 1.5 times the mean
// slope. Input outside 0 to 1 is clamped, so a height built from it stays flat beyond its ramp.
float ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

engine::Quat headingRotation(float yaw) {
  return engine::angleAxis(yaw, engine::kUp);
}

// Oil drums by one post of a gate and a hay bale by the other, off the road.
void gateProps(engine::SceneObject& group, const RibbonSample& line, float width) {
  const engine::Quat turn = headingRotation(line.yaw);
  const float out = width * 0.5f + 2.0f;
  engine::SceneObject& props = group.createChild("GateProps");
  props.transform().setLocalPosition(line.centre);
  props.transform().setLocalRotation(turn);
  auto& renderer = props.addComponent<engine::MeshRenderer>();
  renderer.mesh = art::lazyMesh("GateProps", [out] {
    art::MeshData all;
    const engine::Vec3 drums[] = {{-out, 0, -1.4f}, {-out - 0.65f, 0, -1.1f}, {-out, 0, -0.75f}};
    for (std::size_t i = 0; i < std::size(drums); ++i)
      all.append(art::barrel(i != 1), art::place(drums[i]));
    all.append(art::hayBale(),
               art::place({out + 0.3f, 0, -1.2f}, engine::angleAxis(80, engine::kUp)));
    return all;
  });
  renderer.material = paintedMaterial(false);
  // The mesh has no solidity of its own, so one unseen box covers the three drums and another the
  // bale. The comparison adds 0.6 m for the bale alone: the boxes are 0.9 m and 1.5 m high, each
  // centred at half its height to stand on the ground.
  for (const engine::Vec3& at :
       {engine::Vec3{-out - 0.3f, 0.45f, -1.1f}, engine::Vec3{out + 0.3f, 0.75f, -1.2f}})
    boxPiece(group, Surface::Pillar, line.centre + turn * at,
             {1.4f, 0.9f + 0.6f * (at.x > 0), 1.4f}, turn);
}

// A chequered gate over the road `width` wide at `line`, its posts solid.
void gate(engine::SceneObject& group, const RibbonSample& line, float width) {
  const engine::Quat turn = headingRotation(line.yaw);
  // The post centres lie 0.52 m beyond the road's edge. Being 0.45 m thick, the posts leave the
  // full width free with almost 0.3 m to spare on each side.
  const engine::Vec3 side = rightOf(line.yaw) * (width * 0.5f + 0.52f);
  for (float s : {-1.0f, 1.0f})
    boxPiece(group, Surface::Pillar, line.centre + side * s + engine::Vec3{0, 2.6f, 0},
             {0.45f, 5.2f, 0.45f}, turn);
  engine::SceneObject& arch = group.createChild("Arch");
  arch.transform().setLocalPosition(line.centre);
  arch.transform().setLocalRotation(turn);
  auto& renderer = arch.addComponent<engine::MeshRenderer>();
  renderer.mesh = art::lazyMesh("Arch", [width] { return art::arch(width); });
  renderer.material = paintedMaterial(true);
  gateProps(group, line, width);
}

}  // namespace

void CourseBuilder::startArea() {
  beginPiece("Start");
  // Copied before road() moves the cursor to the end of the pad. The marker at 6 m and the gate at
  // 14 m are both measured from here, and both fall within the 24 m pad.
  const RibbonSample start = cursor_;
  road(Surface::Plain, {.length = kStartLength, .step = 6, .width = spec_.width * 2}, 0);
  const engine::Vec3 at =
      start.centre + forwardOf(start.yaw) * 6.0f + engine::Vec3{0, kStartClearance, 0};
  addPart([at, yaw = start.yaw](engine::SceneObject& group) {
    engine::SceneObject& marker = group.createChild("PlayerPos");
    marker.setTag("PlayerPos");
    marker.transform().setLocalPosition(at);
    marker.transform().setLocalRotation(headingRotation(yaw));
  });
  const RibbonSample gateLine{start.centre + forwardOf(start.yaw) * kStartGate, start.yaw};
  addPart([gateLine, width = spec_.width * 2](engine::SceneObject& group) {
    gate(group, gateLine, width);
  });
}

void CourseBuilder::finishArea() {
  beginPiece("Finish");
  road(Surface::Road, {.length = 8, .step = 4}, 0);
  // Taken between the two road() calls, so the line lies where the normal road ends and the
  // double-width run-out begins.
  const RibbonSample line = cursor_;
  const float width = spec_.width;
  addPart([line, width](engine::SceneObject& group) {
    const engine::Quat turn = headingRotation(line.yaw);
    const engine::Vec3 up{0, 1, 0};
    engine::SceneObject& trigger =
        boxPiece(group, Surface::Finish, line.centre + up * 2.0f, {width, 4, 1.5f}, turn, false);
    trigger.setTag("LevelClear");
    // The trigger is 4 m high and centred 2 m up, so it reaches from the road's surface over its
    // full width.
    trigger.addComponent<engine::BoxCollider>().setTrigger(true);
    gate(group, line, width);
  });
  road(Surface::Plain, {.length = 30, .step = 6, .width = spec_.width * 2}, 0);
}

void CourseBuilder::ground() {
  // Goes straight into the plan's parts, so it works on the level's root and belongs to no single
  // piece. The land and markers are copied at this moment; anything added to the plan afterwards
  // would not be placed.
  plan_.parts.push_back([land = plan_.land, markers = plan_.markers](engine::SceneObject& root) {
    placeLand(root, land);
    placeMarkers(root, markers);
  });
}

void CourseBuilder::bridge(float length, float rise, float width) {
  beginPiece("Bridge");
  // The road's height before the sweep moves the cursor. The stream bed and the foot of the bridge
  // are measured from it, not from the arch.
  const float approach = cursor_.centre.y;
  // Ramps no steeper than a fifth of their length at the steepest, capped by the deck length.
  const float ramp = std::min(rise * 5.0f, length * 0.45f);
  // Radius of the curve where the ramp meets the top, from the second derivative of ease() there.
  // A rise of 2 m on a 30 m deck gives 10 m ramps and a radius of about 8.3 m, which sets the
  // crossing speed through crestSpeed.
  const float crest = ramp * ramp / (6.0f * std::max(rise, 0.01f));
  breakLand();
  shapesLand_ = false;
  // The smaller of the two eased heights rises from one end and falls to the other. Ramps take at
  // most 45% of the length each, so they never overlap and at least a tenth stays level.
  const auto samples = sweep(
      {.length = length,
       .step = 1,
       .height =
           [=](float s) { return rise * std::min(ease(s / ramp), ease((length - s) / ramp)); },
       .width = width});
  shapesLand_ = true;
  breakLand();
  RibbonShape deck;
  deck.width = width;
  deck.thickness = kDeckThickness;
  auto solid = ribbonMesh(samples, deck);
  // Half a metre below the stream bed, so the bridge's supports reach into the ground.
  const float foot = approach - kCreekDepth - 0.5f;
  auto seen =
      art::lazyMesh("Bridge", [samples, width, foot] { return bridgeLook(samples, width, foot); });
  addPart([=](engine::SceneObject& group) {
    deckPiece(group, Surface::Bridge, solid, seen).component<engine::MeshRenderer>()->material =
        paintedMaterial(false);
  });
  addGuardRails(samples, width);
  addRoute(samples, crestSpeed(crest));
  const RibbonSample middle = samples[samples.size() / 2];
  Creek creek;
  creek.centre = {middle.centre.x, middle.centre.z};
  const engine::Vec3 across = rightOf(middle.yaw);
  // The stream runs across the road, so its length follows the road's right-hand direction and its
  // width lies along the deck.
  creek.along = {across.x, across.z};
  // Leaves room for the sloping bank and half a metre more at each end of the deck, so the banks
  // finish under the bridge. On short bridges the 2 m minimum takes over.
  creek.halfWidth = std::max(2.0f, length * 0.5f - kCreekBankRun - 0.5f);
  creek.bed = approach - kCreekDepth;
  creek.water = kCreekWater;
  plan_.land.creeks.push_back(creek);
  addPart([middle, creek](engine::SceneObject& group) {
    const engine::Quat turn = headingRotation(middle.yaw);
    const engine::Vec3 bed{middle.centre.x, creek.bed, middle.centre.z};
    // In the road's frame the first size is sideways, which is the length of the stream. The top
    // of the box ends 2 cm above the bed.
    boxPiece(group, Surface::Water, bed - engine::Vec3{0, 0.03f, 0},
             {2 * creek.halfLength, 0.1f, 2 * creek.halfWidth}, turn);
  });
}

}  // namespace content
