#include "content/levels/course_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr float kFloor = -2.5f;      // embankments reach down below the grass
constexpr float kRailHeight = 0.6f;  // above the deck
constexpr float kRailWidth = 0.3f;
constexpr float kRouteSpacing = 4.0f;
constexpr float kGravity = 9.81f;

}  // namespace

float crestSpeed(float curvatureRadius) {
  // Over a crest the wheels leave the ground once v^2 / r exceeds g; keep well below that.
  return 0.8f * std::sqrt(kGravity * curvatureRadius);
}

CourseBuilder::CourseBuilder(const CourseSpec& spec) : spec_(spec) {
  cursor_.centre = {0, 0, 0};
  cursor_.yaw = 0;
  startArea();
}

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
  ground();
  return std::move(plan_);
}

std::vector<RibbonSample> CourseBuilder::sweep(const Sweep& how) {
  const int steps = std::max(1, static_cast<int>(std::ceil(how.length / how.step)));
  const float y0 = cursor_.centre.y;
  const float yaw0 = cursor_.yaw;
  const float rate = how.yawRate * engine::kDegToRad;
  std::vector<RibbonSample> samples;
  for (int k = 0; k <= steps; ++k) {
    const float s = how.length * static_cast<float>(k) / static_cast<float>(steps);
    const float a0 = yaw0 * engine::kDegToRad;
    engine::Vec3 p = cursor_.centre;
    if (std::abs(rate) < 1e-6f) {
      p += forwardOf(yaw0) * s;
    } else {
      p.x += (std::cos(a0) - std::cos(a0 + rate * s)) / rate;
      p.z += (std::sin(a0 + rate * s) - std::sin(a0)) / rate;
    }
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
    if (step < 0.01f) return;
    plan_.length += step;
  }
  plan_.centreline.push_back(sample);
  plan_.widths.push_back(width);
}

std::vector<RibbonSample> CourseBuilder::road(Surface surface, const Sweep& how, float speedLimit) {
  auto samples = sweep(how);
  const float width = how.width > 0 ? how.width : spec_.width;
  addDeck(surface, samples, width);
  addRoute(samples, speedLimit);
  return samples;
}

void CourseBuilder::addDeck(Surface surface, const std::vector<RibbonSample>& samples,
                            float width) {
  RibbonShape shape;
  shape.width = width;
  shape.toFloor = true;
  shape.floor = kFloor;
  auto mesh = ribbonMesh(samples, shape);
  addPart([surface, mesh](engine::SceneObject& group) { meshPiece(group, surface, mesh); });
  addRails(samples, width);
}

void CourseBuilder::addRails(const std::vector<RibbonSample>& samples, float width) {
  for (float side : {-1.0f, 1.0f}) {
    RibbonShape shape;
    shape.width = kRailWidth;
    shape.offset = side * (width - kRailWidth) * 0.5f;
    shape.top = kRailHeight;
    shape.thickness = kRailHeight + 0.2f;
    auto mesh = ribbonMesh(samples, shape);
    addPart([mesh](engine::SceneObject& group) { meshPiece(group, Surface::Rail, mesh); });
  }
}

void CourseBuilder::addRoute(const std::vector<RibbonSample>& samples, float speedLimit,
                             float holdRise) {
  Route& route = plan_.route;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const engine::Vec3& p = samples[i].centre;
    const bool last = i + 1 == samples.size();
    if (!route.waypoints.empty()) {
      const float gap = glm::length(p - route.waypoints.back());
      if (gap < 0.5f) {
        route.speedLimits.back() = speedLimit;  // the leg from here runs through this piece
        continue;
      }
      if (gap < kRouteSpacing && !last) continue;
    }
    route.waypoints.push_back(p);
    route.speedLimits.push_back(speedLimit);
    route.holdRise.push_back(0);
  }
  if (holdRise > 0) route.holdRise.back() = holdRise;
}

void CourseBuilder::addPart(std::function<void(engine::SceneObject&)> part) {
  plan_.parts.push_back([name = pieceName_, part = std::move(part)](engine::SceneObject& root) {
    engine::SceneObject* group = root.findChild(name);
    part(group ? *group : root.createChild(name));
  });
}

void CourseBuilder::beginPiece(const char* what) {
  ++pieceIndex_;
  pieceName_ = (pieceIndex_ < 10 ? "Piece0" : "Piece") + std::to_string(pieceIndex_) + "_" + what;
}

CoursePlan planCourse(const CourseSpec& spec) {
  CourseBuilder builder(spec);
  for (const Piece& piece : spec.pieces) builder.piece(piece);
  return builder.finish();
}

}  // namespace content
