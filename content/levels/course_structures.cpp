#include <algorithm>
#include <cmath>

#include "content/levels/course_builder.h"
#include "content/levels/course_ground.h"
#include "engine/physics.h"

// The start, the finish, the land around the course and the arched bridges.
namespace content {

namespace {

// A bridge's stream runs this far below the road it interrupts, its banks this wide.
constexpr float kCreekDepth = 2.0f;
constexpr float kCreekBankRun = kCreekDepth / kLandSlope;
constexpr float kCreekWater = 0.35f;
// How far above the road the start marker sits, so a placed vehicle settles onto its wheels.
constexpr float kStartClearance = 0.6f;
constexpr float kStartLength = 24.0f;
constexpr float kDeckThickness = 0.4f;

float ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

engine::Quat headingRotation(float yaw) {
  return engine::angleAxis(yaw, engine::kUp);
}

}  // namespace

void CourseBuilder::startArea() {
  beginPiece("Start");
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
}

void CourseBuilder::finishArea() {
  beginPiece("Finish");
  road(Surface::Road, {.length = 8, .step = 4}, 0);
  const RibbonSample line = cursor_;
  const float width = spec_.width;
  addPart([line, width](engine::SceneObject& group) {
    const engine::Quat turn = headingRotation(line.yaw);
    const engine::Vec3 up{0, 1, 0};
    engine::SceneObject& trigger =
        boxPiece(group, Surface::Finish, line.centre + up * 2.0f, {width, 4, 1.5f}, turn, false);
    trigger.setTag("LevelClear");
    trigger.addComponent<engine::BoxCollider>().setTrigger(true);
    const engine::Vec3 side = rightOf(line.yaw) * (width * 0.5f + 0.6f);
    for (float s : {-1.0f, 1.0f})
      boxPiece(group, Surface::Pillar, line.centre + side * s + up * 2.5f, {0.5f, 5, 0.5f}, turn);
    boxPiece(group, Surface::Banner, line.centre + up * 4.8f, {width + 1.7f, 0.8f, 0.2f}, turn,
             false);
  });
  road(Surface::Plain, {.length = 30, .step = 6, .width = spec_.width * 2}, 0);
}

void CourseBuilder::ground() {
  plan_.parts.push_back([land = plan_.land](engine::SceneObject& root) { placeLand(root, land); });
}

void CourseBuilder::bridge(float length, float rise, float width) {
  beginPiece("Bridge");
  const float approach = cursor_.centre.y;
  // Ramps no steeper than a fifth of their length at the steepest, capped by the deck length.
  const float ramp = std::min(rise * 5.0f, length * 0.45f);
  const float crest = ramp * ramp / (6.0f * std::max(rise, 0.01f));
  breakLand();
  shapesLand_ = false;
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
  auto mesh = ribbonMesh(samples, deck);
  addPart([mesh](engine::SceneObject& group) { meshPiece(group, Surface::Bridge, mesh); });
  addGuardRails(samples, width);
  addRoute(samples, crestSpeed(crest));
  const RibbonSample middle = samples[samples.size() / 2];
  Creek creek;
  creek.centre = {middle.centre.x, middle.centre.z};
  const engine::Vec3 across = rightOf(middle.yaw);
  creek.along = {across.x, across.z};
  creek.halfWidth = std::max(2.0f, length * 0.5f - kCreekBankRun - 0.5f);
  creek.bed = approach - kCreekDepth;
  creek.water = kCreekWater;
  plan_.land.creeks.push_back(creek);
  addPart([middle, creek, samples, width](engine::SceneObject& group) {
    const engine::Quat turn = headingRotation(middle.yaw);
    const engine::Vec3 bed{middle.centre.x, creek.bed, middle.centre.z};
    boxPiece(group, Surface::Water, bed - engine::Vec3{0, 0.03f, 0},
             {2 * creek.halfLength, 0.1f, 2 * creek.halfWidth}, turn);
    for (std::size_t i = 3; i + 3 < samples.size(); i += 6) {
      const RibbonSample& at = samples[i];
      const float foot = creek.bed - 0.5f;
      const float height = at.centre.y - kDeckThickness - foot;
      for (float side : {-1.0f, 1.0f}) {
        const engine::Vec3 base = at.centre + rightOf(at.yaw) * (side * (width * 0.5f - 0.4f));
        boxPiece(group, Surface::Pillar, {base.x, foot + height * 0.5f, base.z},
                 {0.5f, height, 0.5f}, headingRotation(at.yaw), false);
      }
    }
  });
}

}  // namespace content
