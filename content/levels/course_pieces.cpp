#include <algorithm>
#include <cmath>

#include "content/levels/course_builder.h"

// The road pieces: flat areas, straights, curves, ramps, bumps, mud and water.
namespace content {

namespace {

// Cornering grip the suggested curve speeds leave to the driver, m/s^2.
constexpr float kCornerAcceleration = 4.5f;
// Bends this sharp or sharper carry chevron signs.
constexpr float kSignedBend = 45.0f;

float ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// Rises from 0 over `in` metres, holds 1, and falls back over the last `in` metres.
float plateau(float s, float length, float in) {
  return std::min(ease(s / in), ease((length - s) / in));
}

// Radius of the sharpest convex bend of a smoothstep rise of `rise` over `length`.
float easeCrestRadius(float rise, float length) {
  return length * length / (6.0f * std::max(std::abs(rise), 0.01f));
}

}  // namespace

void CourseBuilder::flatArea(float length) {
  beginPiece("Flat");
  road(Surface::Plain, {.length = length, .step = 5, .width = spec_.width * 2}, 0);
}

void CourseBuilder::straight(float length) {
  beginPiece("Straight");
  road(Surface::Road, {.length = length, .step = 5}, 0);
}

void CourseBuilder::curve(float degrees, float radius) {
  beginPiece(degrees > 0 ? "RightCurve" : "LeftCurve");
  const float arc = radius * std::abs(degrees) * engine::kDegToRad;
  const auto samples =
      road(Surface::Road,
           {.length = arc, .step = std::min(2.0f, radius * 0.1f), .yawRate = degrees / arc},
           std::sqrt(kCornerAcceleration * radius));
  if (std::abs(degrees) >= kSignedBend) addChevrons(samples, degrees > 0);
}

void CourseBuilder::ramp(float rise, float length) {
  beginPiece(rise > 0 ? "RampUp" : "RampDown");
  road(Surface::Road,
       {.length = length, .step = 1, .height = [=](float s) { return rise * ease(s / length); }},
       crestSpeed(easeCrestRadius(rise, length)));
}

void CourseBuilder::bumps(int count, float height) {
  beginPiece("Bumps");
  constexpr float kBump = 2.4f;
  constexpr float kGap = 3.0f;
  const float length = kGap + static_cast<float>(count) * (kBump + kGap);
  auto profile = [=](float s) {
    const float u = std::fmod(std::max(s - kGap, 0.0f), kBump + kGap);
    if (s < kGap || s > length - kGap || u > kBump) return 0.0f;
    const float wave = std::sin(engine::kPi * u / kBump);
    return height * wave * wave;
  };
  road(Surface::Bumps, {.length = length, .step = 0.2f, .height = profile},
       std::clamp(1.6f / height, 3.5f, 12.0f));
}

void CourseBuilder::mud(float length, float roughness) {
  beginPiece("Mud");
  auto profile = [=](float s) {
    const float ripples = 0.6f * std::sin(2 * engine::kPi * s / 3.3f) +
                          0.4f * std::sin(2 * engine::kPi * s / 1.9f + 1.0f);
    return roughness * plateau(s, length, 2.0f) * ripples;
  };
  road(Surface::Mud, {.length = length, .step = 0.3f, .height = profile},
       std::clamp(0.6f / std::max(roughness, 0.01f), 5.0f, 14.0f));
}

void CourseBuilder::water(float length, float depth) {
  beginPiece("Water");
  constexpr float kBank = 5.0f;
  const float top = cursor_.centre.y;
  const RibbonSample entry = cursor_;
  road(Surface::Water,
       {.length = length,
        .step = 0.5f,
        .height = [=](float s) { return -depth * plateau(s, length, kBank); }},
       crestSpeed(easeCrestRadius(depth, kBank)));
  // The dip is a pond the road wades through: the land beside it sinks as deep, and the water
  // (the land's, see course_ground.h) reaches out to where its gentle banks come up.
  Pit pond;
  const engine::Vec3 forward = forwardOf(entry.yaw);
  const engine::Vec3 middle = entry.centre + forward * (length * 0.5f);
  pond.centre = {middle.x, middle.z};
  pond.along = {forward.x, forward.z};
  pond.halfLength = std::max(length * 0.5f - kBank, 0.5f);
  pond.halfWidth = spec_.width * 0.5f + kShoulder;
  pond.floor = top - depth - 0.04f;
  // A little below the land beside the road, so the water keeps to the hollow.
  pond.water = depth - 0.16f;
  plan_.land.pits.push_back(pond);
}

}  // namespace content
