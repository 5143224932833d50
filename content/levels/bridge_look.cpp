/*
 * Builds a timber bridge as one mesh from samples along the top of its deck. Planks, stringers and
 * trestles are appended in turn to the same mesh, all placed below the sampled line so that it
 * stays the driving surface. Planks and trestles are spaced by length along the deck, while
 * stringers run from sample to sample and so follow bends only as finely as the samples do.
 */
#include "content/levels/bridge_look.h"

#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kPlank = 0.28f;
constexpr float kPlankGap = 0.04f;
constexpr float kPlankThickness = 0.08f;
constexpr float kTrestleEvery = 6.0f;

Vec4 timber(float shade) {
  return {art::palette::kWood.r * shade, art::palette::kWood.g * shade,
          art::palette::kWood.b * shade, 1};
}

void planks(art::MeshData& out, const std::vector<RibbonSample>& samples,
            const std::vector<float>& along, float width) {
  int k = 0;
  // Planks start half a plank in and repeat every 0.32; a deck 3.2 long gets ten, the last centred
  // at 3.02.
  for (float s = kPlank * 0.5f; s < along.back(); s += kPlank + kPlankGap, ++k) {
    const RibbonSample here = sampleAt(samples, along, s);
    // Direction comes from points 0.2 to either side, not from the yaw alone, so planks tilt with
    // the slope as well as turn with the bend.
    const RibbonSample ahead = sampleAt(samples, along, s + 0.2f);
    const RibbonSample behind = sampleAt(samples, along, s - 0.2f);
    const Vec3 forward = ahead.centre - behind.centre;
    const engine::Quat turn = engine::lookRotation(glm::normalize(forward));
    art::MeshData plank = art::block({width, kPlankThickness, kPlank});
    // Shade swings between 0.64 and 1 by plank number, so the pattern is the same on each build.
    plank.tint(timber(0.82f + 0.18f * std::sin(static_cast<float>(k) * 1.7f)));
    out.append(plank, art::place(here.centre - Vec3{0, kPlankThickness * 0.5f, 0}, turn));
  }
}

void stringers(art::MeshData& out, const std::vector<RibbonSample>& samples, float width) {
  // 0.17 is half the beam's 0.34 height, which puts its top against the planks' underside.
  const Vec3 under{0, -kPlankThickness - 0.17f, 0};
  for (float side : {-1.0f, 1.0f})
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
      const Vec3 a = samples[i].centre + rightOf(samples[i].yaw) * (side * (width * 0.5f - 0.3f));
      const Vec3 b =
          samples[i + 1].centre + rightOf(samples[i + 1].yaw) * (side * (width * 0.5f - 0.3f));
      out.append(art::beamBetween(a + under, b + under, {0.26f, 0.34f}, timber(0.6f)));
    }
}

void trestle(art::MeshData& out, const RibbonSample& at, float width, float foot) {
  const Vec3 right = rightOf(at.yaw);
  // Posts stop under plank and stringer, 0.08 + 0.34 = 0.42 below the deck.
  const float top = at.centre.y - kPlankThickness - 0.34f;
  // Too low for a trestle: a deck at 1.5 over a foot at 0.7 leaves 0.38, so none is built.
  if (top - foot < 0.5f) return;
  Vec3 feet[2];
  Vec3 heads[2];
  for (int k = 0; k < 2; ++k) {
    const Vec3 base = at.centre + right * ((k ? 1.0f : -1.0f) * (width * 0.5f - 0.4f));
    // Foot and head share x and z, so posts stand upright even where the deck slopes.
    feet[k] = {base.x, foot, base.z};
    heads[k] = {base.x, top, base.z};
    out.append(art::beamBetween(feet[k], heads[k], {0.4f, 0.4f}, timber(0.55f)));
  }
  out.append(art::beamBetween(heads[0] - right * 0.3f, heads[1] + right * 0.3f, {0.3f, 0.3f},
                              timber(0.6f)));
  const Vec3 low{0, 0.4f, 0};
  out.append(art::beamBetween(feet[0] + low, heads[1] - low, {0.14f, 0.14f}, timber(0.5f)));
  out.append(art::beamBetween(feet[1] + low, heads[0] - low, {0.14f, 0.14f}, timber(0.5f)));
}

}  // namespace

art::MeshData bridgeLook(const std::vector<RibbonSample>& samples, float width, float foot) {
  art::MeshData out;
  // One sample gives no direction or length, so the mesh stays empty.
  if (samples.size() < 2) return out;
  const std::vector<float> along = arcLengths(samples);
  planks(out, samples, along, width);
  stringers(out, samples, width);
  // The first trestle stands at 3 and the rest follow every 6: a 20 long deck has them at 3, 9 and
  // 15, and one of 3 or less has none.
  for (float s = kTrestleEvery * 0.5f; s < along.back(); s += kTrestleEvery)
    trestle(out, sampleAt(samples, along, s), width, foot);
  return out;
}

}  // namespace content
