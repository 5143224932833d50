/*
 * Decides where scenery stands by trying one random point in each cell of a grid laid over the
 * land, separately for each rule of the table. sceneryRules reads and checks the table once, and
 * layScenery runs every rule over the shaped land and returns one list of spots per rule. A point
 * must pass the tests for road distance, density, groves, slope and water before it becomes a
 * spot. All randomness comes from hashing the cell, the rule's index and the seed, so no state is
 * shared between cells and results repeat exactly.
 */
#include "content/levels/course_scenery.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/noise.hpp>
#include <sstream>
#include <stdexcept>

#include "core/data_files.h"

namespace content {

namespace {

using engine::Vec2;

// Splits at the bars and trims spaces and tabs. An empty column between two bars is kept as an
// empty string, but nothing is added for a bar that ends the line.
std::vector<std::string> columnsOf(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream text(line);
  for (std::string column; std::getline(text, column, '|');) {
    const auto first = column.find_first_not_of(" \t");
    const auto last = column.find_last_not_of(" \t");
    columns.push_back(first == std::string::npos ? "" : column.substr(first, last - first + 1));
  }
  return columns;
}

// The whole text must be a number: for "12m" only two of three characters are used, so it is
// refused. Text that std::stof rejects, including an empty column, ends in the same error, which
// quotes the line.
float number(const std::string& text, const std::string& line) {
  std::size_t used = 0;
  float value = 0;
  try {
    value = std::stof(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || value < 0)
    throw std::invalid_argument("bad number '" + text + "' in scenery line: " + line);
  return value;
}

bool yesNo(const std::string& text, const std::string& line) {
  if (text != "yes" && text != "no")
    throw std::invalid_argument("expected yes or no, found '" + text +
                                "' in scenery line: " + line);
  return text == "yes";
}

// A well-mixed 32-bit hash of a few integers: the same place always draws the same numbers.
std::uint32_t mix(std::uint32_t h) {
  // Each step can be undone, as the multipliers are odd, so different inputs never collapse into
  // one output. Zero maps to zero, which is why Draw::next adds a constant before mixing.
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

struct Draw {
  std::uint32_t state;
  float next() {
    state = mix(state + 0x9e3779b9U);
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and strictly
    // below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
  }
};

Draw drawAt(int column, int row, std::size_t rule, int seed) {
  std::uint32_t h = mix(static_cast<std::uint32_t>(column) * 0x1f1f1f1fU);
  h = mix(h ^ static_cast<std::uint32_t>(row) * 0x2c1b3c6dU);
  // With the index raised by one, rule 0 changes the hash too. The index is the rule's place in
  // the table, so reordering rules moves their scenery, while a rule added at the end leaves the
  // others alone.
  h = mix(h ^ static_cast<std::uint32_t>(rule + 1) * 0x297a2d39U);
  return {mix(h ^ static_cast<std::uint32_t>(seed))};
}

// Groves: about half the land, in patches some 60 m across.
float grove(Vec2 p, int seed) {
  const float field = glm::simplex(p / 70.0f + Vec2{static_cast<float>(seed) * 3.1f, 7.7f});
  // Noise of -0.1 or less gives 0, 0.1 gives one half and 0.3 or more gives 1, so groves have
  // thinning edges instead of hard ones.
  return glm::clamp((field + 0.1f) * 2.5f, 0.0f, 1.0f);
}

// Measures the point along and across each rectangle's own axis, which works at any heading as
// long as `along` has length 1. The margins of 6 m and 8 m keep scenery off the banks as well.
bool inWater(const LandPlan& plan, Vec2 p) {
  for (const Creek& c : plan.creeks) {
    const Vec2 d = p - c.centre;
    const float along = std::abs(glm::dot(d, c.along));
    const float across = std::abs(c.along.x * d.y - c.along.y * d.x);
    if (along < c.halfLength + 6 && across < c.halfWidth + 6) return true;
  }
  for (const Pit& pit : plan.pits) {
    const Vec2 d = p - pit.centre;
    const float along = std::abs(glm::dot(d, pit.along));
    const float across = std::abs(pit.along.x * d.y - pit.along.y * d.x);
    if (along < pit.halfLength + 8 && across < pit.halfWidth + 8) return true;
  }
  return false;
}

float slopeAt(const LandGrid& grid, Vec2 p) {
  const float step = grid.cell;
  const float dx = grid.heightAt(p + Vec2{step, 0}) - grid.heightAt(p - Vec2{step, 0});
  const float dz = grid.heightAt(p + Vec2{0, step}) - grid.heightAt(p - Vec2{0, step});
  // Rise per metre, from heights one grid cell to either side of the point.
  return std::hypot(dx, dz) / (2 * step);
}

std::vector<ScenerySpot> layRule(const ShapedLand& land, const LandPlan& plan,
                                 const SceneryRule& rule, std::size_t index, float density,
                                 int seed) {
  std::vector<ScenerySpot> spots;
  if (rule.perHectare <= 0 || density <= 0) return spots;
  // Groves take about half the land, so twice as many are tried where they may stand.
  const float tries = rule.perHectare * (rule.clumps ? 2.0f : 1.0f);
  // One try per cell: 100 per hectare makes cells of 10 m, and a clumping rule of the same density
  // about 7.1 m. A strip narrower than a cell at the far edges gets none.
  const float cell = std::sqrt(10000.0f / tries);
  const LandGrid& grid = land.heights;
  const Vec2 size = grid.size();
  const int columns = static_cast<int>(size.x / cell);
  const int rows = static_cast<int>(size.y / cell);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      Draw draw = drawAt(c, r, index, seed);
      const Vec2 p = grid.corner + (Vec2{c, r} + Vec2{draw.next(), draw.next()}) * cell;
      // Drawn before any test, so a point's numbers do not depend on the density. Lowering the
      // density therefore only removes spots; those that remain keep their place, turn and size.
      const float keep = draw.next();
      const float clearance = land.roadClearance.heightAt(p);
      if (clearance < rule.clearance || clearance > rule.reach) continue;
      if (keep >= density * (rule.clumps ? grove(p, seed) : 1.0f)) continue;
      // A slope of 0.45 is about 24 degrees. This comes last because it needs several height
      // lookups and a walk over all the water.
      if (slopeAt(grid, p) > 0.45f || inWater(plan, p)) continue;
      ScenerySpot spot;
      spot.position = {p.x, grid.heightAt(p), p.y};
      spot.yaw = 360.0f * draw.next();
      spot.scale = glm::mix(rule.smallest, rule.largest, draw.next());
      spot.pick = draw.state;
      spots.push_back(spot);
    }
  return spots;
}

}  // namespace

SceneryRule parseSceneryLine(const std::string& line) {
  const auto c = columnsOf(line);
  if (c.size() != 9) throw std::invalid_argument("scenery line needs 9 columns: " + line);
  if (c[0].empty()) throw std::invalid_argument("scenery line without a kind: " + line);
  SceneryRule rule;
  rule.kind = c[0];
  rule.perHectare = number(c[1], line);
  rule.clearance = number(c[2], line);
  rule.reach = number(c[3], line);
  rule.smallest = number(c[4], line);
  rule.largest = number(c[5], line);
  rule.clumps = yesNo(c[6], line);
  rule.solid = yesNo(c[7], line);
  rule.drawDistance = number(c[8], line);
  if (rule.largest < rule.smallest || rule.reach < rule.clearance)
    throw std::invalid_argument("scenery line with a range the wrong way round: " + line);
  return rule;
}

const std::vector<SceneryRule>& sceneryRules() {
  // Read on the first call and kept. If a line is bad the exception leaves the table unset, so the
  // next call reads the file again.
  static const std::vector<SceneryRule> rules = [] {
    std::vector<SceneryRule> out;
    for (const std::string& line : GameData::readDataLines("scenery.txt"))
      out.push_back(parseSceneryLine(line));
    return out;
  }();
  return rules;
}

std::vector<std::vector<ScenerySpot>> layScenery(const ShapedLand& land, const LandPlan& plan,
                                                 const std::vector<SceneryRule>& rules,
                                                 float density, int seed) {
  std::vector<std::vector<ScenerySpot>> out;
  // A rule that yields nothing still adds an empty list, so the result's indices match those of
  // `rules`.
  for (std::size_t i = 0; i < rules.size(); ++i)
    out.push_back(layRule(land, plan, rules[i], i, density, seed));
  return out;
}

}  // namespace content
