/*
 * Puts the showroom's pad, turntable, props and lamp glass under a root as separate renderers.
 * Mesh builders are handed over as functions instead of being run during placing. The prop table
 * drives the gear: placeGear makes one renderer for each group name, and groupModel later merges
 * that group's rows into one mesh. Pad size and ground level come from the land's header, so the
 * slab and the land around it agree.
 */
#include "content/showroom_yard.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/scenery/scenery_kit.h"
#include "content/art/showroom/showroom_kit.h"
#include "content/art/textures/recipes.h"
#include "content/levels/ground_looks.h"
#include "content/showroom_land.h"
#include "engine/mesh.h"

namespace content::showroom {

namespace {

using art::MeshData;
using engine::Vec2;
using engine::Vec3;

// Steps in each corner's quarter turn, 7.5 degrees apiece. Both ends are included, so a corner has
// 13 points and the outline 52.
constexpr int kPadSteps = 12;
// Masts and glass are built by separate calls with this same height, which keeps the glass in its
// lamp heads.
constexpr float kMastHeight = 6.5f;
constexpr float kPadMetres = 5.0f;
// Darker than the pad, so the deck and the vehicle's shadow on it read from afar.
constexpr engine::Vec4 kDeckSteel{0.58f, 0.6f, 0.63f, 1.0f};
constexpr engine::Color kLampGlow{1.0f, 0.93f, 0.78f, 1.0f};

// The pad's outline, a rounded rectangle walked counter-clockwise seen from above.
std::vector<Vec2> padOutline() {
  // The centres of the corner arcs: 16 - 4 and 15 - 4 put the first at (12, 11). The straight
  // sides need no points of their own, being the gaps between one arc's end and the next one's
  // start.
  const Vec2 inner = kPadHalf - Vec2{kPadCorner, kPadCorner};
  const Vec2 corners[] = {
      {inner.x, inner.y}, {inner.x, -inner.y}, {-inner.x, -inner.y}, {-inner.x, inner.y}};
  std::vector<Vec2> outline;
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s <= kPadSteps; ++s) {
      // Corner c covers the quarter turn from c * 90 degrees, so the order of the corners must
      // match. The first arc runs from (12, 15) to (16, 11), and the second starts at (16, -11).
      const float angle = engine::kPi / 2 * (static_cast<float>(s) / kPadSteps + c);
      outline.push_back(corners[c] + kPadCorner * Vec2{std::sin(angle), std::cos(angle)});
    }
  return outline;
}

// The slab: a fan over the outline at y = 0, and its edge stepping down to the yard's ground.
MeshData padSlab() {
  MeshData pad;
  const std::vector<Vec2> outline = padOutline();
  const std::uint32_t centre = pad.addVertex({0, 0, 0}, {0, 1, 0}, {0, 0});
  // The position doubles as the texture coordinate, so the pattern lies evenly over the pad
  // however the fan's triangles are shaped.
  for (const Vec2& p : outline) pad.addVertex({p.x, 0, p.y}, {0, 1, 0}, p);
  const auto n = static_cast<std::uint32_t>(outline.size());
  // The centre is vertex 0, so outline point i is vertex 1 + i. The remainder closes the fan: the
  // last triangle joins vertices 52 and 1.
  for (std::uint32_t i = 0; i < n; ++i)
    pad.addTriangleFacingNormals(centre, 1 + i, 1 + (i + 1) % n);
  // The edge gets vertices of its own because its normals lie level while the top's point up;
  // shared ones would blur the corner between them.
  for (std::uint32_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % n];
    const Vec2 out = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
    const Vec3 normal{out.x, 0, out.y};
    const std::uint32_t top0 = pad.addVertex({a.x, 0, a.y}, normal, {a.x + a.y, 0});
    const std::uint32_t top1 = pad.addVertex({b.x, 0, b.y}, normal, {b.x + b.y, 0});
    // The foot reaches 0.1 below the yard's ground, to -0.22, so no gap opens where the land meets
    // the slab.
    const std::uint32_t foot1 =
        pad.addVertex({b.x, kYardGround - 0.1f, b.y}, normal, {b.x + b.y, 0.2f});
    const std::uint32_t foot0 =
        pad.addVertex({a.x, kYardGround - 0.1f, a.y}, normal, {a.x + a.y, 0.2f});
    pad.addQuadFacingNormals(top0, top1, foot1, foot0);
  }
  return pad;
}

// The turn in degrees about the up axis that points a model's +z at the turntable: a mast at (13,
// 0, -12) gets about -47.
float turnTowardsCentre(const Vec3& at) {
  return glm::degrees(std::atan2(-at.x, -at.z));
}

// Where the gear stands: the shelter and its bench at the back, where the first views look, and
// the floodlights at three of the pad's corners, each turned to the turntable. Each group is
// drawn on its own, so the renderer leaves out those outside the view and draws the small ones
// at a coarser detail; small props whose colours a coarser copy would smear go in a group
// large enough to keep its detail.
struct Prop {
  // Rows with the same group become one mesh and one renderer. The name also labels the scene
  // object and, after "Showroom", the mesh, so it should not repeat another mesh's name such as
  // "Pad".
  const char* group;
  // Must be a name propModel knows; a wrong one still compiles and throws only when the group's
  // mesh is built.
  const char* model;
  // The height is 0 on the pad and kYardGround off it, as for the hay bale at x = -17.6, beyond
  // the pad's edge at -16.
  Vec3 at;
  float turn;
};

// The bench and chest are placed by offsets from this point, so they move with the shelter. The
// offsets are along the yard's axes and do not turn with kShelterTurn, so a new turn needs new
// offsets.
const Vec3 kShelterAt{-8.5f, 0, -9.0f};
constexpr float kShelterTurn = 45;
// Stays above the prop table, which reads these values while it is being initialized, in order of
// definition.
const Vec3 kFloodlights[] = {{-13, 0, 11}, {13, 0, -12}, {12.5f, 0, 11.5f}};
const Prop kProps[] = {
    {"Shelter", "Shelter", kShelterAt, kShelterTurn},
    {"Shelter", "Workbench", kShelterAt + Vec3{-0.8f, 0, -0.9f}, kShelterTurn},
    {"Shelter", "ToolChest", kShelterAt + Vec3{1.2f, 0, -1.9f}, kShelterTurn - 10},
    {"TyresByTheShelter", "FourTyres", {-11.5f, 0, -3.2f}, 0},
    {"MoreTyresByTheShelter", "ThreeTyres", {-12.3f, 0, -4.1f}, 0},
    {"BarrelByTheShelter", "RedBarrel", {-12.0f, 0, -6.4f}, 0},
    {"OtherBarrelByTheShelter", "BlueBarrel", {-11.3f, 0, -7.0f}, 30},
    {"BackRow", "FiveTyres", {-3.0f, 0, -12.2f}, 0},
    {"BackRow", "RedBarrel", {-5.6f, 0, -12.6f}, 60},
    {"BackRow", "PalletOfCans", {-1.5f, 0, -12.6f}, 8},
    {"Cones", "Cone", {-9.5f, 0, 1.5f}, 0},
    {"Cones", "Cone", {-10.2f, 0, 3.0f}, 20},
    {"Cones", "Cone", {-6.4f, 0, 6.6f}, 40},
    {"Flagpole", "Flagpole", {11.0f, 0, -10.5f}, -20},
    {"HayBale", "HayBale", {-17.6f, kYardGround, -1.5f}, 35},
    {"FloodlightLeft", "Floodlight", kFloodlights[0], turnTowardsCentre(kFloodlights[0])},
    {"FloodlightBack", "Floodlight", kFloodlights[1], turnTowardsCentre(kFloodlights[1])},
    {"FloodlightRight", "Floodlight", kFloodlights[2], turnTowardsCentre(kFloodlights[2])},
};

MeshData propModel(const std::string& model) {
  if (model == "Shelter") return art::shelter({7.0f, 3.4f, 4.5f});
  if (model == "Workbench") return art::workbench();
  if (model == "ToolChest") return art::toolChest();
  if (model == "FourTyres") return art::tyreStack(4, 1);
  if (model == "ThreeTyres") return art::tyreStack(3, 2);
  if (model == "FiveTyres") return art::tyreStack(5, 3);
  if (model == "RedBarrel") return art::barrel(true);
  if (model == "BlueBarrel") return art::barrel(false);
  if (model == "PalletOfCans") return art::palletOfCans(2);
  if (model == "Cone") return art::trafficCone();
  if (model == "Flagpole") return art::flagpole(7.0f);
  if (model == "HayBale") return art::hayBale();
  // Only the mast: the glass needs a glowing material, so lampGlass draws it apart.
  if (model == "Floodlight") return art::floodlight(kMastHeight).mast;
  throw std::invalid_argument("the yard has no prop called " + model);
}

// A group's props in the yard's space.
MeshData groupModel(const std::string& group) {
  // The whole table is searched, so a group's rows need not stand together.
  MeshData merged;
  for (const Prop& p : kProps)
    if (group == p.group)
      merged.append(propModel(p.model), art::place(p.at, engine::angleAxis(p.turn, engine::kUp)));
  return merged;
}

MeshData lampGlass() {
  MeshData merged;
  const art::Floodlight light = art::floodlight(kMastHeight);
  // Uses the same positions and turns as the mast rows in the table; a floodlight moved in one
  // place only would lose its glass.
  for (const Vec3& at : kFloodlights)
    merged.append(light.glass,
                  art::place(at, engine::angleAxis(turnTowardsCentre(at), engine::kUp)));
  return merged;
}

std::shared_ptr<engine::Material> glowMaterial() {
  // Made on the first call and shared from then on, so a change to it shows wherever it is used.
  static const auto glow = [] {
    auto m = engine::Material::create("LampGlass", engine::Color::white());
    m->emission = kLampGlow;
    return m;
  }();
  return glow;
}

// Returns the renderer so the caller can still adjust it, as placeYard does to turn shadows off.
engine::MeshRenderer& drawn(engine::SceneObject& root, const char* name,
                            std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
  auto& renderer = root.createChild(name).addComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return renderer;
}

void placeGear(engine::SceneObject& root) {
  engine::SceneObject& gear = root.createChild("YardGear");
  std::set<std::string> placed;
  for (const Prop& p : kProps) {
    // Only a group's first row gets past this, so the table's 18 rows make 12 renderers.
    if (!placed.insert(p.group).second) continue;
    // The builder may run after this loop has ended, so it captures its own copy of the name.
    const std::string group = p.group;
    drawn(gear, p.group, art::lazyMesh("Showroom" + group, [group] { return groupModel(group); }),
          paintedMaterial(false));
  }
}

}  // namespace

void placeYard(engine::SceneObject& root) {
  drawn(root, "Pad", art::lazyMesh("ShowroomPad", padSlab),
        art::recipeMaterial(art::TextureRecipe::Concrete, kPadMetres))
      .castShadows = false;
  drawn(root, "TurntableDeck",
        art::lazyMesh("ShowroomDeck",
                      [] {
                        MeshData deck = art::turntableDeck(kDeckRadius, kDeckTop);
                        // The darkening goes into the mesh, leaving the metal material itself
                        // untinted.
                        deck.tint(kDeckSteel);
                        return deck;
                      }),
        art::recipeMaterial(art::TextureRecipe::Metal, 3.0f));
  drawn(root, "TurntableRim",
        art::lazyMesh("ShowroomRim", [] { return art::turntableRim(kDeckRadius, kDeckTop); }),
        paintedMaterial(true));
  placeGear(root);
  drawn(root, "LampGlass", art::lazyMesh("ShowroomLampGlass", lampGlass), glowMaterial())
      .castShadows = false;
}

}  // namespace content::showroom
