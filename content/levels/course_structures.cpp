#include <algorithm>
#include <cmath>

#include "content/levels/course_builder.h"
#include "engine/physics.h"

// The start, the finish, the ground under the course and the arched bridges.
namespace content {

namespace {

constexpr float kGroundTop = -2.0f;
constexpr float kGroundMargin = 40.0f;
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
  engine::Vec2 lo{1e9f, 1e9f};
  engine::Vec2 hi{-1e9f, -1e9f};
  for (const RibbonSample& s : plan_.centreline) {
    lo = glm::min(lo, engine::Vec2{s.centre.x, s.centre.z});
    hi = glm::max(hi, engine::Vec2{s.centre.x, s.centre.z});
  }
  lo -= engine::Vec2{kGroundMargin, kGroundMargin};
  hi += engine::Vec2{kGroundMargin, kGroundMargin};
  const engine::Vec2 mid = (lo + hi) * 0.5f;
  const engine::Vec2 size = hi - lo;
  plan_.parts.push_back([mid, size](engine::SceneObject& root) {
    boxPiece(root, Surface::Grass, {mid.x, kGroundTop - 0.5f, mid.y}, {size.x, 1, size.y});
  });
}

void CourseBuilder::bridge(float length, float rise, float width) {
  beginPiece("Bridge");
  // Ramps no steeper than a fifth of their length at the steepest, capped by the deck length.
  const float ramp = std::min(rise * 5.0f, length * 0.45f);
  const float crest = ramp * ramp / (6.0f * std::max(rise, 0.01f));
  const auto samples = sweep(
      {.length = length,
       .step = 1,
       .height =
           [=](float s) { return rise * std::min(ease(s / ramp), ease((length - s) / ramp)); },
       .width = width});
  RibbonShape deck;
  deck.width = width;
  deck.thickness = kDeckThickness;
  auto mesh = ribbonMesh(samples, deck);
  addPart([mesh](engine::SceneObject& group) { meshPiece(group, Surface::Bridge, mesh); });
  addRails(samples, width);
  addRoute(samples, crestSpeed(crest));
  const RibbonSample middle = samples[samples.size() / 2];
  const float stream = length - 1.0f;
  addPart([middle, stream, samples, width](engine::SceneObject& group) {
    const engine::Quat turn = headingRotation(middle.yaw);
    boxPiece(group, Surface::Water, {middle.centre.x, kGroundTop + 0.05f, middle.centre.z},
             {60, 0.1f, stream}, turn);
    for (std::size_t i = 3; i + 3 < samples.size(); i += 6) {
      const RibbonSample& at = samples[i];
      const float height = at.centre.y - kDeckThickness - kGroundTop;
      for (float side : {-1.0f, 1.0f}) {
        const engine::Vec3 foot = at.centre + rightOf(at.yaw) * (side * (width * 0.5f - 0.4f));
        boxPiece(group, Surface::Pillar, {foot.x, kGroundTop + height * 0.5f, foot.z},
                 {0.5f, height, 0.5f}, headingRotation(at.yaw), false);
      }
    }
  });
}

}  // namespace content
