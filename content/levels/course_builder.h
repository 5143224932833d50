#pragma once

#include <functional>
#include <vector>

#include "content/levels/course_plan.h"
#include "content/levels/surfaces.h"

namespace content {

// Lays a course piece by piece from a cursor (the top-centre of the road's end and its
// heading), recording the objects to build and the route to drive.
class CourseBuilder {
 public:
  explicit CourseBuilder(const CourseSpec& sheet);

  void piece(const Piece& piece);
  // Adds the finish, the start marker and the ground, and hands over the plan.
  CoursePlan finish();

  // Road pieces (course_pieces.cpp).
  void flatArea(float length);
  void straight(float length);
  void curve(float degrees, float radius);
  void ramp(float rise, float length);
  void bumps(int count, float height);
  void mud(float length, float roughness);
  void water(float length, float depth);
  // Structures (course_structures.cpp).
  void bridge(float length, float rise, float width);
  void lift(float height);
  void shaking(int count, float height);

 private:
  using HeightProfile = std::function<float(float s)>;
  struct Sweep {
    float length = 0;
    float step = 2;
    float yawRate = 0;  // degrees per metre
    HeightProfile height{};
    float width = 0;  // 0: the road width
  };
  // Samples the centreline ahead of the cursor and moves the cursor to its end.
  std::vector<RibbonSample> sweep(const Sweep& how);
  // A deck set into the land, fenced on the outside of bends, plus its route legs.
  std::vector<RibbonSample> road(Surface surface, const Sweep& how, float speedLimit);
  void addDeck(Surface surface, const std::vector<RibbonSample>& samples, float width);
  // Rails (course_rails.cpp): fences in runs with gaps to drive through, on one side
  // (-1 left, 1 right); steel guard rails without gaps on both sides.
  void addFences(const std::vector<RibbonSample>& samples, float width, float side);
  void addGuardRails(const std::vector<RibbonSample>& samples, float width);
  void addRoute(const std::vector<RibbonSample>& samples, float speedLimit, float holdRise = 0);
  // Markers (course_marking.cpp): chevrons on a bend's outside; pennants along the way.
  void addChevrons(const std::vector<RibbonSample>& samples, bool turningRight);
  void addFlags();
  void extendCentreline(const RibbonSample& sample, float width);
  // Pieces the land does not meet (bridges, platforms) end a stretch of land-shaping road.
  void breakLand();
  void settleRoadBeds();
  // The point of the centreline so far `distance` back from its end.
  RibbonSample pointBack(float distance) const;
  void addPart(std::function<void(engine::SceneObject&)> part);
  void beginPiece(const char* what);
  void startArea();
  void finishArea();
  void ground();

  const CourseSpec& spec_;
  CoursePlan plan_;
  RibbonSample cursor_;
  int pieceIndex_ = 0;
  std::string pieceName_;
  bool shapesLand_ = true;
  // How far below the lowest of its beds a deck's sides reach into the land; deeper after a
  // lift, whose pit lies below.
  float skirtDepth_ = 0;
};

// Speed limits of the pieces, in m/s.
float crestSpeed(float curvatureRadius);

}  // namespace content
