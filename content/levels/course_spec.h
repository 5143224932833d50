#pragma once

#include <string>
#include <vector>

// One line of the level table: the time limit, the road width and the course as a list of
// pieces, each a letter with numbers separated by '/':
//   P<length>                    flat "Plane010" area, twice the road width
//   S<length>                    straight
//   R<degrees>/<radius>          curve to the right (L to the left)
//   U<rise>/<length>             ramp up (D: down)
//   B<count>/<height>            bumps across the road
//   M<length>/<roughness>        mud ("Terrain")
//   W<length>/<depth>            water ("Water") in a dip
//   G<length>/<rise>/<width>     arched bridge over a stream
//   K<height>                    lift up to a raised deck
//   H<count>/<height>            shaking platforms in a row
namespace content {

// The steepest slope a road may have anywhere, in degrees: every garage vehicle climbs it from a
// standstill. Ramps ease in and out, so their middle is one and a half times their mean slope.
inline constexpr float kSteepestRoadDegrees = 17.0f;

struct Piece {
  char kind = 'S';
  std::vector<float> values;
  float value(std::size_t index, float fallback = 0) const {
    return index < values.size() ? values[index] : fallback;
  }
};

struct CourseSpec {
  int number = 0;
  int timeLimit = 0;
  float width = 8;
  std::vector<Piece> pieces;
};

// Parses "number | seconds | width | pieces"; throws std::invalid_argument on a bad line.
CourseSpec parseCourseLine(const std::string& line);
// The level table shipped in content/data/levels.txt, in level order.
const std::vector<CourseSpec>& courseTable();

}  // namespace content
