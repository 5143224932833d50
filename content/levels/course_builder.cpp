/*
 * Turns a course sheet into a plan by moving a cursor, a position and a heading, through its
 * pieces. A sweep starts at the cursor and leaves it at the far end, so the order of calls is the
 * shape of the course. The same samples feed the deck, the fences, the driving route and the
 * centreline from which the land's roads are taken. Object building is only recorded here, as
 * parts that run later on a root object.
 */
#include "content/levels/course_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/levels/trail_mesh.h"

namespace content {

namespace {

constexpr float kRouteSpacing = 4.0f;
constexpr float kGravity = 9.81f;

TrailLook trailLookOf(Surface surface) {
  if (surface == Surface::Plain) return TrailLook::Gravel;
  if (surface == Surface::Mud || surface == Surface::Water) return TrailLook::Mud;
  return TrailLook::Dirt;
}

}  // namespace

// A radius of 20 gives 0.8 * sqrt(196.2), about 11.2, at which v^2 / r is 0.64 of g.
float crestSpeed(float curvatureRadius) {
  // Over a crest the wheels leave the ground once v^2 / r exceeds g; keep well below that.
  return 0.8f * std::sqrt(kGravity * curvatureRadius);
}

CourseBuilder::CourseBuilder(const CourseSpec& sheet) : spec_(sheet) {
  cursor_.centre = {0, 0, 0};
  cursor_.yaw = 0;
  startArea();
}

// The letter picks the piece. R and L share one method, as do U and D, with the sign of the first
// value telling them apart: an L of 45 calls curve with -45. An unknown letter throws, so a
// mistyped sheet fails instead of losing a piece.
void CourseBuilder::piece(const Piece& p) {
  switch (p.kind) {
    case 'P':
      flatArea(p.value(0));
      break;
    case 'S':
      straight(p.value(0));
      break;
    case 'R':
      curve(p.value(0), p.value(1, 30));
      break;
    case 'L':
      curve(-p.value(0), p.value(1, 30));
      break;
    case 'U':
      ramp(p.value(0), p.value(1, 20));
      break;
    case 'D':
      ramp(-p.value(0), p.value(1, 20));
      break;
    case 'B':
      bumps(static_cast<int>(p.value(0)), p.value(1, 0.2f));
      break;
    case 'M':
      mud(p.value(0), p.value(1, 0.05f));
      break;
    case 'W':
      water(p.value(0), p.value(1, 0.4f));
      break;
    case 'G':
      bridge(p.value(0), p.value(1, 1.5f), p.value(2, spec_.width * 0.6f));
      break;
    case 'K':
      lift(p.value(0));
      break;
    case 'H':
      shaking(static_cast<int>(p.value(0)), p.value(1, 0.3f));
      break;
    default:
      throw std::invalid_argument(std::string("unknown piece ") + p.kind);
  }
}

CoursePlan CourseBuilder::finish() {
  finishArea();
  // Done once, after the finish area: each point's bed depends on points ahead of it, and a second
  // pass would lower the road again. The plan is moved out at the end, so the builder is spent
  // after this call.
  settleRoadBeds();
  addFlags();
  plan_.land.seed = spec_.number;
  ground();
  return std::move(plan_);
}

std::vector<RibbonSample> CourseBuilder::sweep(const Sweep& how) {
  // Rounded up so that no step is longer than asked: 10 at a step of 3 makes four of 2.5. At least
  // one step means a start and an end sample even for a tiny length.
  const int steps = std::max(1, static_cast<int>(std::ceil(how.length / how.step)));
  const float y0 = cursor_.centre.y;
  const float yaw0 = cursor_.yaw;
  const float rate = how.yawRate * engine::kDegToRad;
  std::vector<RibbonSample> samples;
  for (int k = 0; k <= steps; ++k) {
    const float s = how.length * static_cast<float>(k) / static_cast<float>(steps);
    const float a0 = yaw0 * engine::kDegToRad;
    engine::Vec3 p = cursor_.centre;
    // The arc formulas divide by the turn rate, so a straight needs its own branch.
    if (std::abs(rate) < 1e-6f) {
      p += forwardOf(yaw0) * s;
    } else {
      // The heading summed along an arc of radius 1 / rate. From yaw 0, a quarter turn at a
      // positive rate ends one radius along +x and one along +z.
      p.x += (std::cos(a0) - std::cos(a0 + rate * s)) / rate;
      p.z += (std::sin(a0 + rate * s) - std::sin(a0)) / rate;
    }
    // Height is an offset from the piece's start, while `s` is measured on the flat, so a climb
    // does not shorten the piece's ground length.
    p.y = y0 + (how.height ? how.height(s) : 0.0f);
    samples.push_back({p, yaw0 + how.yawRate * s});
  }
  cursor_ = samples.back();
  const float width = how.width > 0 ? how.width : spec_.width;
  for (const RibbonSample& s : samples) extendCentreline(s, width);
  return samples;
}

void CourseBuilder::extendCentreline(const RibbonSample& sample, float width) {
  if (!plan_.centreline.empty()) {
    const float step = glm::length(sample.centre - plan_.centreline.back().centre);
    // A piece's first sample repeats the last one's end; dropping it keeps doubles out of the
    // centreline. The step is measured in 3D, so slopes add to the course length.
    if (step < 0.01f) return;
    plan_.length += step;
  }
  plan_.centreline.push_back(sample);
  plan_.widths.push_back(width);
  // With shapesLand_ off the centreline and length still grow, but the land gets no road here.
  if (!shapesLand_) return;
  auto& roads = plan_.land.roads;
  if (roads.empty()) roads.emplace_back();
  roads.back().push_back({sample.centre, width * 0.5f});
}

void CourseBuilder::breakLand() {
  auto& roads = plan_.land.roads;
  // Starting a new road keeps the stretches on either side from being joined. An empty last road
  // is reused, and one still empty at the end is removed by settleRoadBeds.
  if (roads.empty() || !roads.back().empty()) roads.emplace_back();
}

void CourseBuilder::settleRoadBeds() {
  // The land lies a little under the lowest top of the road within a bump's half-length, so
  // it never shows through a dip of the deck.
  constexpr float kWindow = 1.3f;
  constexpr float kUnder = 0.04f;
  auto& roads = plan_.land.roads;
  std::erase_if(roads, [](const auto& road) { return road.empty(); });
  for (auto& road : roads) {
    std::vector<float> along{0};
    for (std::size_t i = 1; i < road.size(); ++i)
      along.push_back(along.back() + glm::length(road[i].point - road[i - 1].point));
    // Beds are gathered apart from the road, since lowering points in place would let one dip
    // spread from point to point. Heights 1, 0.8 and 1 set 1 apart all get bed 0.8 and end at
    // 0.76.
    std::vector<float> beds(road.size());
    for (std::size_t i = 0; i < road.size(); ++i) {
      beds[i] = road[i].point.y;
      // Counts down to index 0 without the unsigned index wrapping.
      for (std::size_t j = i; j-- > 0 && along[i] - along[j] <= kWindow;)
        beds[i] = std::min(beds[i], road[j].point.y);
      for (std::size_t j = i + 1; j < road.size() && along[j] - along[i] <= kWindow; ++j)
        beds[i] = std::min(beds[i], road[j].point.y);
    }
    for (std::size_t i = 0; i < road.size(); ++i) road[i].point.y = beds[i] - kUnder;
  }
}

// Deck, fences and route all use the samples of one sweep, so they line up; calling sweep again
// would move the cursor on. A positive yaw rate puts the fence on side -1.
std::vector<RibbonSample> CourseBuilder::road(Surface surface, const Sweep& how, float speedLimit) {
  auto samples = sweep(how);
  const float width = how.width > 0 ? how.width : spec_.width;
  addDeck(surface, samples, width);
  // Bends are fenced on their outside, where a driver who misjudges one leaves the road.
  if (std::abs(how.yawRate) > 1e-6f) addFences(samples, width, how.yawRate > 0 ? -1.0f : 1.0f);
  addRoute(samples, speedLimit);
  return samples;
}

void CourseBuilder::addDeck(Surface surface, const std::vector<RibbonSample>& samples,
                            float width) {
  constexpr float kSkirt = 2.5f;
  RibbonShape shape;
  shape.width = width;
  shape.toFloor = true;
  float lowest = samples.front().centre.y;
  for (const RibbonSample& s : samples) lowest = std::min(lowest, s.centre.y);
  // The sides of the whole piece go down to one level, below its lowest point: with a lowest top
  // of 1 and no extra skirt depth, the floor is at -1.5.
  shape.floor = lowest - kSkirt - skirtDepth_;
  auto solid = ribbonMesh(samples, shape);
  auto seen = trailMesh(samples, shape, trailLookOf(surface));
  // Captured by copy, because the part runs after this call's locals are gone.
  addPart([=](engine::SceneObject& group) { deckPiece(group, surface, solid, seen); });
}

void CourseBuilder::addRoute(const std::vector<RibbonSample>& samples, float speedLimit,
                             float holdRise) {
  Route& route = plan_.route;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const engine::Vec3& p = samples[i].centre;
    const bool last = i + 1 == samples.size();
    if (!route.waypoints.empty()) {
      const float gap = glm::length(p - route.waypoints.back());
      // A piece starts on the last waypoint of the one before, so that waypoint is kept and only
      // its limit changes.
      if (gap < 0.5f) {
        route.speedLimits.back() = speedLimit;  // the leg from here runs through this piece
        continue;
      }
      // Samples are thinned to 4 apart, but the piece's end is kept: a straight of 10 sampled
      // every 1 adds waypoints at 4, 8 and 10.
      if (gap < kRouteSpacing && !last) continue;
    }
    route.waypoints.push_back(p);
    route.speedLimits.push_back(speedLimit);
    // The three lists grow together, one entry for each waypoint; a hold rise is then set on the
    // last one only.
    route.holdRise.push_back(0);
  }
  if (holdRise > 0) route.holdRise.back() = holdRise;
}

void CourseBuilder::addPart(std::function<void(engine::SceneObject&)> part) {
  // The name is copied now, since pieceName_ will have moved on when the part runs. The first part
  // of a piece creates its group and later ones find it by that name.
  plan_.parts.push_back([name = pieceName_, part = std::move(part)](engine::SceneObject& root) {
    engine::SceneObject* group = root.findChild(name);
    part(group ? *group : root.createChild(name));
  });
}

void CourseBuilder::beginPiece(const char* what) {
  ++pieceIndex_;
  // The padding to two digits keeps names in course order when sorted, as in Piece07 before
  // Piece12.
  pieceName_ = (pieceIndex_ < 10 ? "Piece0" : "Piece") + std::to_string(pieceIndex_) + "_" + what;
}

CoursePlan planCourse(const CourseSpec& sheet) {
  CourseBuilder builder(sheet);
  for (const Piece& piece : sheet.pieces) builder.piece(piece);
  return builder.finish();
}

}  // namespace content
