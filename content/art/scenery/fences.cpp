/*
 * Builds fences and guard rails from a row of ground points, one post to a point, with boards or a
 * continuous beam between them. The boards are single straight pieces made by beamBetween, while
 * the rail's beam is one surface lofted through a section at each post.
 */
#include <cmath>

#include "content/art/mesh_kit.h"
#include "content/art/scenery/scenery_kit.h"
#include "content/art/scenery/scenery_palette.h"
#include "content/art/scenery/shape_tools.h"

// Fences and rails along the roads.
namespace content::art {

using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kFencePost = 0.14f;
constexpr float kFenceHeight = 1.05f;
constexpr float kPlank = 0.17f;
constexpr float kRailPost = 0.12f;
constexpr float kBeamLow = 0.5f;
constexpr float kBeamHigh = 0.82f;

// Light and dark boards, so a fence does not read as one painted strip.
Vec4 boardColour(std::size_t i, int row) {
  // The shade stays between 0.7 and 1 and depends only on the board's place, so building the same
  // fence again gives the same colours.
  const float shade =
      0.85f + 0.15f * std::sin(static_cast<float>(i) * 2.3f + static_cast<float>(row));
  return {palette::kWood.r * shade, palette::kWood.g * shade, palette::kWood.b * shade, 1};
}

}  // namespace

MeshData woodFence(const std::vector<Vec3>& posts) {
  MeshData fence;
  for (std::size_t i = 0; i < posts.size(); ++i) {
    MeshData post = tinted(block({kFencePost, kFenceHeight + 0.3f, kFencePost}), palette::kBark);
    // The post is 1.35 tall and centred at 0.375, so it reaches from 0.3 below the ground point to
    // 1.05 above. Turns of 0, 7 and 14 degrees break up the row.
    fence.append(post, place(posts[i] + Vec3{0, (kFenceHeight - 0.3f) * 0.5f, 0},
                             engine::angleAxis(static_cast<float>(i % 3) * 7.0f, engine::kUp)));
    // Boards run back to the previous post, so the first has none.
    if (i == 0) continue;
    for (int row = 0; row < 2; ++row) {
      const Vec3 up{0, row == 0 ? 0.42f : 0.84f, 0};
      fence.append(
          beamBetween(posts[i - 1] + up, posts[i] + up, {0.04f, kPlank}, boardColour(i, row)));
    }
  }
  return fence;
}

MeshData guardRail(const std::vector<Vec3>& posts, const std::vector<Vec3>& towards) {
  MeshData rail;
  // The beam's W-shaped section, out from the posts towards the road.
  const float section[][2] = {{0.0f, kBeamLow},
                              {0.07f, kBeamLow + 0.08f},
                              {0.03f, 0.66f},
                              {0.07f, kBeamHigh - 0.08f},
                              {0.0f, kBeamHigh}};
  std::vector<Ring> front;
  for (std::size_t i = 0; i < posts.size(); ++i) {
    MeshData post = tinted(block({kRailPost, kBeamHigh + 0.35f, kRailPost}), palette::kSteelDark);
    rail.append(post, place(posts[i] + Vec3{0, (kBeamHigh - 0.35f) * 0.5f, 0}));
    // Only the level part of the direction counts, so it must not be vertical. There must be one
    // direction for each post.
    const Vec3 out = glm::normalize(Vec3{towards[i].x, 0, towards[i].z});
    Ring ring;
    for (const auto& [across, up] : section) {
      ring.points.push_back(posts[i] + out * (kRailPost * 0.5f + across) + Vec3{0, up, 0});
      // The whole section shares one normal, so the folds show in the shape and not in the
      // shading.
      ring.normals.push_back(out);
    }
    front.push_back(std::move(ring));
  }
  // A beam needs two posts; a single one is returned bare.
  if (front.size() < 2) return rail;
  MeshData beam = loft(front, false, false);
  // Seen from behind as well: the same skin turned the other way.
  std::vector<Ring> back = front;
  for (Ring& r : back)
    for (Vec3& n : r.normals) n = -n;
  beam.append(loft(back, false, false));
  rail.append(tinted(std::move(beam), palette::kSteel));
  return rail;
}

MeshData beamBetween(const Vec3& a, const Vec3& b, engine::Vec2 size, const Vec4& color) {
  const Vec3 along = b - a;
  const float length = glm::length(along);
  // The block's length lies along its z axis, which is turned to point from a to b; the lower
  // limit avoids dividing by zero.
  const engine::Quat turn = engine::lookRotation(along / std::max(length, 1e-4f));
  MeshData beam;
  beam.append(tinted(block({size.x, size.y, length}), color), place((a + b) * 0.5f, turn));
  return beam;
}

}  // namespace content::art
