/*
 * Assembles a billboard from simple meshes and connects its parts to an ad component. The
 * component sits on a holder that stays active, while everything visible hangs under a child board
 * that starts hidden. Colours are set on the component before the rating row is built, because the
 * stars take their first colour from it.
 */
#include "content/native_ad_billboard.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/ui_theme.h"
#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace content {

namespace {
using engine::SceneObject;
using engine::Vec3;

constexpr float kPostHeight = 2.4f;
constexpr Vec3 kBoardSize{6.4f, 4.3f, 0.2f};
constexpr Vec3 kPictureSize{6.0f, 3.0f, 0.04f};
// The board stands on the post height: 2.4 + 4.3 / 2 = 4.55, so it spans 2.4 to 6.7.
constexpr float kBoardMiddle = kPostHeight + kBoardSize.y / 2;
// The picture glows a little, as a lit board does in the late sun.
constexpr engine::Color kPictureGlow{0.45f, 0.45f, 0.45f, 1};

engine::MeshRenderer& part(SceneObject& parent, const std::string& name,
                           std::shared_ptr<engine::Mesh> mesh, Vec3 at, Vec3 scale,
                           engine::Color color, float roughness = 0.8f) {
  SceneObject& object = parent.createChild(name);
  object.transform().setLocalPosition(at);
  object.transform().setLocalScale(scale);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  // A material is made for each part, so the glow added to the picture later stays off the others.
  renderer.material = engine::Material::create(name, color);
  renderer.material->roughness = roughness;
  return renderer;
}

// A flat star facing +z and -z: five points, inner radius 0.45 of the outer, outer radius 0.5.
std::shared_ptr<engine::Mesh> starMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "BillboardStar";
  for (const float side : {1.0f, -1.0f}) {
    // Each side adds its own 11 vertices, a centre and ten rim points, so the second side's
    // indices start at 11. Separate vertices let the two sides have opposite normals.
    const auto centre = static_cast<std::uint32_t>(mesh->positions.size());
    mesh->positions.push_back({0, 0, side * 0.5f});
    mesh->normals.push_back({0, 0, side});
    mesh->uvs.push_back({0.5f, 0.5f});
    for (int i = 0; i < 10; ++i) {
      // Even points are tips and odd ones notches. Starting at 90 degrees puts a tip at the top,
      // with 36 degrees between neighbours.
      const float radius = i % 2 == 0 ? 0.5f : 0.225f;
      const float angle = glm::radians(90.0f + 36.0f * static_cast<float>(i));
      const Vec3 p{radius * std::cos(angle), radius * std::sin(angle), side * 0.5f};
      mesh->positions.push_back(p);
      mesh->normals.push_back({0, 0, side});
      mesh->uvs.push_back({p.x + 0.5f, p.y + 0.5f});
    }
    for (std::uint32_t i = 0; i < 10; ++i) {
      const std::uint32_t a = centre + 1 + i;
      // The modulo joins the last rim point back to the first and closes the star.
      const std::uint32_t b = centre + 1 + (i + 1) % 10;
      // Counter-clockwise seen from the side the face looks to.
      if (side > 0)
        mesh->indices.insert(mesh->indices.end(), {centre, b, a});
      else
        mesh->indices.insert(mesh->indices.end(), {centre, a, b});
    }
  }
  return mesh;
}

void addPosts(SceneObject& board) {
  for (const float x : {-2.6f, 2.6f}) {
    const std::string name = x < 0 ? "PostLeft" : "PostRight";
    // The post is 3 high and centred at 1.5, so it runs from the ground to 0.6 inside the board
    // and leaves no gap under the frame.
    engine::MeshRenderer& post =
        part(board, name, engine::Mesh::cylinder(), {x, kPostHeight / 2 + 0.3f, 0},
             {0.22f, (kPostHeight + 0.6f) / 2, 0.22f}, theme::rgb(0xB8B8B8), 0.45f);
    auto& solid = post.object().addComponent<engine::BoxCollider>();
    // The size is in the post's local units: its scale of 0.22, 1.5, 0.22 turns 1 x 2 x 1 into
    // 0.22 x 3 x 0.22.
    solid.setSize({1, 2, 1});
  }
}

// The labels are children of the board, so they hide and appear with it.
void addLabels(AdmobNativeAd& ad, SceneObject& board) {
  ad.Title = board.createChild("Title").addComponent<engine::TextLabel>();
  ad.Store = board.createChild("Store").addComponent<engine::TextLabel>();
  ad.ButtonTitle = board.createChild("ButtonTitle").addComponent<engine::TextLabel>();
}

void addRatingRow(AdmobNativeAd& ad, SceneObject& board, float front) {
  // The row's centre is at 2.9. The icon, its tallest part, reaches 3.275, below the picture's
  // lower edge at 3.55.
  const float rowY = kPostHeight + 0.5f;
  // The board faces +z, so its +x is the viewer's left: the icon leads on the left.
  ad.IconRenderer = &part(board, "Icon", engine::Mesh::box(), {2.65f, rowY, front},
                          {0.75f, 0.75f, 0.04f}, engine::Color::white());
  const auto star = starMesh();
  // Star 0 stands next to the icon at x 1.9, and the others step 0.55 towards the plate, ending at
  // -0.3. All five share one mesh and start in the inactive colour.
  for (int i = 0; i < 5; ++i)
    ad.Stars.emplace_back(part(board, "Star" + std::to_string(i), star,
                               {1.9f - 0.55f * static_cast<float>(i), rowY, front},
                               {0.5f, 0.5f, 0.03f}, ad.StarInactiveColor, 0.4f));
  part(board, "ButtonPlate", engine::Mesh::box(), {-2.05f, rowY, front}, {1.9f, 0.6f, 0.06f},
       theme::kConfirm, 0.5f);
}
}  // namespace

// The argument facing is a point to look towards, not a direction. It must differ from position in
// x or z, or no direction is left.
AdmobNativeAd& addNativeAdBillboard(SceneObject& parent, Vec3 position, Vec3 facing) {
  SceneObject& holder = parent.createChild("NativeAdBillboard");
  holder.transform().setPosition(position);
  // Dropping the height difference keeps the board upright even when the point lies higher or
  // lower.
  const Vec3 towards{facing.x - position.x, 0, facing.z - position.z};
  holder.transform().setRotation(engine::lookRotation(towards));
  auto& ad = holder.addComponent<AdmobNativeAd>();
  ad.StarActiveColor = theme::kGold;
  ad.StarInactiveColor = theme::rgb(0x3A4350);
  SceneObject& board = holder.createChild("Board");
  board.setActive(false);
  ad.Board = &board;
  addPosts(board);
  part(board, "Frame", engine::Mesh::box(), {0, kBoardMiddle, 0}, kBoardSize, theme::rgb(0x1E252E),
       0.6f);
  // The frame's front face is at 0.1. Centring the picture at 0.13 with a thickness of 0.04 puts
  // its back at 0.11, just clear of the frame, so the surfaces do not flicker through each other.
  const float front = kBoardSize.z / 2 + 0.03f;
  engine::MeshRenderer& picture =
      part(board, "Picture", engine::Mesh::box(), {0, kBoardMiddle + 0.5f, front}, kPictureSize,
           engine::Color::white(), 0.5f);
  picture.material->emission = kPictureGlow;
  ad.ArrayTexture.emplace_back(picture.object());
  addRatingRow(ad, board, front);
  addLabels(ad, board);
  return ad;
}

}  // namespace content
