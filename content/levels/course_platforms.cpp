/*
 * Builds the two moving obstacles of a course, a lift and a row of shaking platforms. The
 * CourseBuilder methods start from the cursor and at once add to the route, the centreline and the
 * land's pits, then leave behind a part that creates the scene objects when it is run. Those parts
 * hold copies of their values, because the cursor has moved on by then. Both obstacles turn
 * shapesLand_ off while the centreline crosses the machine and on again before more road follows,
 * and both end by putting the cursor where the next road starts.
 */
#include <algorithm>
#include <cmath>

#include "content/art/scenery/scenery_kit.h"
#include "content/levels/course_builder.h"
#include "content/levels/ground_looks.h"
#include "content/levels/lift_switch.h"
#include "content/levels/platform_pieces.h"
#include "content/levels/shaking_switch.h"
#include "engine/physics.h"
#include "gameplay/lift.h"
#include "gameplay/shaking_platform.h"

// The moving pieces: a lift up to a raised deck and rows of shaking platforms.
namespace content {

namespace {

constexpr float kShakerLength = 5.0f;
constexpr float kShakerGap = 0.25f;
constexpr float kShakerChamfer = 1.0f;
constexpr float kPlatformThickness = 0.4f;
constexpr float kApproachSpeed = 3.0f;
// The switch ahead of the shaking platforms lies this far before them.
constexpr float kSwitchLead = 25.0f;
// The pool under the shaking platforms, below the road, and the water in it.
constexpr float kPoolDepth = 2.2f;
constexpr float kPoolWater = 0.6f;

engine::Quat headingRotation(float yaw) {
  return engine::angleAxis(yaw, engine::kUp);
}

// What a machine looks like, on a child of its own (the machine's solid parts are unseen boxes).
void look(engine::SceneObject& parent, const engine::Vec3& at, std::shared_ptr<engine::Mesh> mesh,
          const engine::Quat& turn = engine::kIdentity) {
  // The look sits on its own child so that it can be shifted and turned without moving the solid
  // boxes of `parent`. It still follows `parent`, so a look hung on a platform moves with it and
  // one hung on the piece's group stays put.
  engine::SceneObject& seen = parent.createChild("Machinery");
  seen.transform().setLocalPosition(at);
  seen.transform().setLocalRotation(turn);
  auto& renderer = seen.addComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = paintedMaterial(true);
}

void platformRails(engine::SceneObject& platform, float length, float width) {
  for (float side : {-1.0f, 1.0f})
    boxPiece(platform, Surface::Rail, {side * (width * 0.5f - 0.15f), 0.3f, 0},
             {0.3f, 0.6f, length});
}

// A platform deck with its ends bevelled down by `drop`, in the platform's own space.
std::shared_ptr<engine::Mesh> bevelledDeck(float length, float width, float drop) {
  std::vector<RibbonSample> samples;
  // Four samples give a flat middle and two sloping ends. For a 5 m deck they lie at -2.5, -1.5,
  // 1.5 and 2.5, and only the outer two drop. The length must exceed two chamfers, or the samples
  // would run out of order.
  for (float s : {-0.5f * length, -0.5f * length + kShakerChamfer, 0.5f * length - kShakerChamfer,
                  0.5f * length}) {
    // The centimetre of tolerance picks out the two end samples without comparing floats for
    // equality.
    const bool end = std::abs(s) > 0.5f * length - 0.01f;
    samples.push_back({{0, end ? -drop : 0.0f, s}, 0});
  }
  RibbonShape shape;
  shape.width = width;
  shape.thickness = kPlatformThickness;
  return ribbonMesh(samples, shape);
}

}  // namespace

// `middle` is the centre of the deck's top with the lift down, in the parent's space. The
// platform's origin lies on that surface, which is why the deck box is centred half a thickness
// below it.
void buildLift(engine::SceneObject& parent, const engine::Vec3& middle, float yaw, float width,
               float height) {
  engine::SceneObject& platform = parent.createChild("Lift");
  platform.transform().setLocalPosition(middle);
  platform.transform().setLocalRotation(headingRotation(yaw));
  boxPiece(platform, Surface::Platform, {0, -kPlatformThickness * 0.5f, 0},
           {width, kPlatformThickness, kLiftLength});
  platformRails(platform, kLiftLength, width);
  auto& lift = platform.addComponent<Lift>();
  lift.LiftHeight = height;
  // The trigger is a child of the platform, so it rides along. Two metres high and centred one
  // metre up, it fills the space from the deck's surface to 2 m above it.
  engine::SceneObject& pad = platform.createChild("LiftSwitch");
  pad.transform().setLocalPosition({0, 1.0f, 0});
  auto& trigger = pad.addComponent<engine::BoxCollider>();
  trigger.setSize({width, 2.0f, kLiftLength});
  trigger.setTrigger(true);
  auto& liftSwitch = pad.addComponent<LiftSwitch>();
  liftSwitch.lift = &lift;
  liftSwitch.platformLength = kLiftLength;
  liftSwitch.platformWidth = width;
  look(platform, {0, 0, 0},
       art::lazyMesh("LiftDeck", [width] { return art::platformDeck(width, kLiftLength, 0, 0); }));
  // The ram's rod rides up with the platform out of its barrel in the pit.
  const float stroke = height + 0.6f;
  look(platform, {0, -kPlatformThickness, 0},
       art::lazyMesh("RamRod", [stroke] { return art::ramRod(stroke); }));
  // This has to match the pit floor that CourseBuilder::lift digs, 0.7 m below the road, or the
  // barrel would float or be buried. The barrel hangs on `parent`, not on the platform, so it
  // stays in the pit while the rod rises.
  const float pitFloor = middle.y - kPlatformThickness - 0.3f;
  look(parent, {middle.x, pitFloor, middle.z},
       art::lazyMesh("RamBarrel", [] { return art::ramBarrel(0.25f); }));
  const engine::Vec3 side = rightOf(yaw) * (width * 0.5f + 0.4f);
  const float tower = height + 3.0f;
  auto towerMesh =
      art::lazyMesh("LiftTower", [tower] { return art::liftTower(tower, kLiftLength); });
  for (float s : {-1.0f, 1.0f})
    look(parent, middle + side * s + engine::Vec3{0, -2.0f, 0}, towerMesh, headingRotation(yaw));
}

// Takes the course straight up by `height` metres: the road arrives at the low end of the platform
// and continues from its far end on the raised deck. The platform is never wider than 6.5 m, even
// where the road is.
void CourseBuilder::lift(float height) {
  beginPiece("Lift");
  const RibbonSample entry = cursor_;
  const float width = std::min(spec_.width, 6.5f);
  const engine::Vec3 forward = forwardOf(entry.yaw);
  const engine::Vec3 middle = entry.centre + forward * (kLiftLength * 0.5f);
  addRoute({entry, {middle, entry.yaw}}, kApproachSpeed, height - 0.3f);
  breakLand();
  shapesLand_ = false;
  // The centreline gets the middle of the platform twice, low and then raised, so it climbs
  // vertically here. With shapesLand_ off, that jump is kept apart from the land-shaping stretches
  // before and after it.
  extendCentreline({middle, entry.yaw}, width);
  extendCentreline({middle + engine::Vec3{0, height, 0}, entry.yaw}, width);
  shapesLand_ = true;
  breakLand();
  // The platform sinks into a pit with near-sheer sides, so the land on either side keeps to
  // its own road's height: the lower road's before the lift, the raised road's after it.
  Pit pit;
  pit.centre = {middle.x, middle.z};
  pit.along = {forward.x, forward.z};
  pit.halfLength = kLiftLength * 0.5f;
  pit.halfWidth = width * 0.5f + 0.3f;
  pit.floor = entry.centre.y - kPlatformThickness - 0.3f;
  pit.bankSlope = 4.0f;
  plan_.land.pits.push_back(pit);
  addPart([=](engine::SceneObject& group) { buildLift(group, middle, entry.yaw, width, height); });
  // The extra 5 cm leaves a slit between the platform's far end and the raised road, so the moving
  // deck does not touch the road's edge.
  cursor_.centre = entry.centre + forward * (kLiftLength + 0.05f) + engine::Vec3{0, height, 0};
  // The skirt depth applies to the road() call that follows, so it is set to the full height for
  // the raised stretch alone and put back to zero before any later piece.
  skirtDepth_ = height;
  const auto raised = road(Surface::Road, {.length = 10, .step = 5}, 0);
  skirtDepth_ = 0;
  addGuardRails(raised, spec_.width);
}

namespace {

// What every shaking platform of a row is made of: its solid deck, its look and its ram.
struct ShakerParts {
  std::shared_ptr<engine::Mesh> solid;
  std::shared_ptr<engine::Mesh> seen;
  std::shared_ptr<engine::Mesh> rod;
};

// Called once per row: every platform then shares these meshes instead of building its own. The
// ends of the solid and the visible deck are bevelled by the same `height`, so what is seen
// matches what is driven on.
ShakerParts shakerParts(float width, float height) {
  return {bevelledDeck(kShakerLength, width, height),
          art::lazyMesh("ShakerDeck",
                        [width, height] {
                          return art::platformDeck(width, kShakerLength, kShakerChamfer, height);
                        }),
          art::lazyMesh("RamRod", [] { return art::ramRod(kPoolDepth); })};
}

// The platform of the row's leg `index` (from 1), each with its own speed and phase.
ShakingPlatform& buildShaker(engine::SceneObject& group, const RibbonSample& leg, int index,
                             float width, float height, const ShakerParts& parts) {
  engine::SceneObject& platform = group.createChild("Shaker");
  // The deck starts half its shaking height below the road. With a height of 0.4 its flat middle
  // begins 0.2 m down and its bevelled edges 0.6 m down.
  platform.transform().setLocalPosition(leg.centre - engine::Vec3{0, height * 0.5f, 0});
  platform.transform().setLocalRotation(headingRotation(leg.yaw));
  deckPiece(platform, Surface::Platform, parts.solid, parts.seen)
      .component<engine::MeshRenderer>()
      ->material = paintedMaterial(true);
  look(platform, {0, -kPlatformThickness, 0}, parts.rod);
  platformRails(platform, kShakerLength, width);
  auto& shaker = platform.addComponent<ShakingPlatform>();
  shaker.ShakingHeight = height;
  // Neighbours get different values from the index alone, so a row is the same on every run. Legs
  // 1 to 4 get speeds 0.63, 0.76, 0.89 and 0.5, and phases 0.57, 0.94, 0.31 and 0.68.
  shaker.ShakingSpeed = 0.5f + 0.13f * static_cast<float>(index % 4);
  shaker.PhaseOffset = std::fmod(0.2f + 0.37f * static_cast<float>(index), 1.0f);
  return shaker;
}

}  // namespace

// Walks back from the end of the centreline, adding up the distances between samples, and returns
// the first sample at least `distance` away. There is no interpolation: with samples 6 m apart, 25
// m gives the one 30 m back. A shorter course gives its first sample. The centreline must not be
// empty.
RibbonSample CourseBuilder::pointBack(float distance) const {
  RibbonSample at = plan_.centreline.back();
  float back = 0;
  for (auto it = plan_.centreline.rbegin(); it + 1 != plan_.centreline.rend() && back < distance;
       ++it) {
    back += glm::length(it->centre - (it + 1)->centre);
    at = *(it + 1);
  }
  return at;
}

void CourseBuilder::shaking(int count, float height) {
  beginPiece("Shaking");
  const RibbonSample entry = cursor_;
  // The switch: across the road some way back, so the platforms are moving on arrival.
  const RibbonSample lead = pointBack(kSwitchLead);
  const float width = std::min(spec_.width, 6.0f);
  const engine::Vec3 forward = forwardOf(entry.yaw);
  const float pitch = kShakerLength + kShakerGap;
  // The first leg is the road's end, so platforms count from 1. Their centres follow at 2.75 m, 8
  // m, 13.25 m and so on, which leaves a 0.25 m gap before each 5 m deck.
  std::vector<RibbonSample> legs{entry};
  for (int i = 0; i < count; ++i)
    legs.push_back({entry.centre + forward * (kShakerGap + pitch * static_cast<float>(i) +
                                              kShakerLength * 0.5f),
                    entry.yaw});
  // Taller shaking means a slower approach, between 3 and 8: a height of 0.5 gives 4, while 1
  // would give 2 and is raised to 3.
  addRoute(legs, std::clamp(2.0f / height, 3.0f, 8.0f));
  const ShakerParts parts = shakerParts(width, height);
  // A local copy, so that the part below captures the number and not the builder itself.
  const float roadWidth = spec_.width;
  const float span = pitch * static_cast<float>(count);
  const engine::Vec3 poolMiddle = entry.centre + forward * (span * 0.5f);
  plan_.land.pits.push_back({.centre = {poolMiddle.x, poolMiddle.z},
                             .along = {forward.x, forward.z},
                             .halfLength = span * 0.5f,
                             .halfWidth = width * 0.5f + 1.0f,
                             .floor = entry.centre.y - kPoolDepth,
                             .water = kPoolWater});
  addPart([=](engine::SceneObject& group) {
    auto& shakeSwitch = group.createChild("ShakingSwitch").addComponent<ShakingSwitch>();
    shakeSwitch.transform().setLocalPosition(lead.centre + engine::Vec3{0, 1.0f, 0});
    shakeSwitch.transform().setLocalRotation(headingRotation(lead.yaw));
    auto& trigger = shakeSwitch.object().addComponent<engine::BoxCollider>();
    trigger.setSize({roadWidth, 2.0f, 1.0f});
    trigger.setTrigger(true);
    // Starts at 1 to pass over the entry leg, which has no platform. Each platform is handed to
    // the switch as it is built.
    for (int i = 1; i < static_cast<int>(legs.size()); ++i)
      shakeSwitch.platforms.emplace_back(&buildShaker(group, legs[i], i, width, height, parts));
    // The same level as the floor of the pit above. The water box is as wide as the pit, and its
    // top lies 2 cm over that floor so the two surfaces do not coincide.
    const float floor = entry.centre.y - kPoolDepth;
    boxPiece(group, Surface::Water, {poolMiddle.x, floor - 0.03f, poolMiddle.z},
             {width + 2, 0.1f, span}, headingRotation(entry.yaw));
  });
  // One more gap follows the last deck. Three platforms end at 15.75 m and the road resumes at 16
  // m.
  cursor_.centre = entry.centre + forward * (kShakerGap + span);
  breakLand();
  shapesLand_ = false;
  for (const RibbonSample& leg : legs) extendCentreline(leg, width);
  shapesLand_ = true;
  breakLand();
}

}  // namespace content
