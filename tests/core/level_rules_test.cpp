/*
 * Checks how rule lines become a level count and a list of ratings, and how a finish is rated from
 * the seconds left and the time limit. A small table with known answers tests the arithmetic, a
 * set of malformed tables tests the refusals, and the last test reads the table the game itself
 * uses.
 */
#include "core/level_rules.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A rating line holds stars, coins, diamonds and an upper bound in percent, with \"-\" for no
// bound. Rating and level lines are mixed here, so neither kind can depend on standing together.
const std::vector<std::string> kTable = {
    "rating | 1 | 10 | 0 | 25", "1 | 40 | 8 | S30", "rating | 2 | 20 | 0 | 50",
    "2 | 50 | 8 | S40",         "3 | 60 | 8 | S50", "rating | 3 | 30 | 2 | -",
};

TEST(LevelRules, CountsLevelLinesAndPaysTheFirstRatingUnderItsBound) {
  const LevelRules rules = parseLevelRules(kTable);
  EXPECT_EQ(rules.levelCount, 3);
  struct Case {
    int left, limit, stars, coins, diamonds;
  };
  // Bounds are whole seconds of the limit, rounded down: 25 of 100 is 25, 25 of 10 is 2.
  const Case cases[] = {{0, 100, 1, 10, 0},  {24, 100, 1, 10, 0}, {25, 100, 2, 20, 0},
                        {49, 100, 2, 20, 0}, {50, 100, 3, 30, 2}, {1, 10, 1, 10, 0},
                        {2, 10, 2, 20, 0},   {5, 10, 3, 30, 2}};
  for (const Case& c : cases) {
    const FinishRating r = rules.rate(c.left, c.limit);
    EXPECT_EQ(r.stars, c.stars) << c.left << " of " << c.limit;
    EXPECT_EQ(r.coins, c.coins) << c.left << " of " << c.limit;
    EXPECT_EQ(r.diamonds, c.diamonds) << c.left << " of " << c.limit;
  }
}

TEST(LevelRules, RefusesRatingsThatCannotBePaidInOrder) {
  // In turn: no rating, a last rating that is still bounded, an unbounded one placed first, equal
  // bounds, a missing field, a word for a number, negative coins.
  const std::vector<std::vector<std::string>> bad = {
      {"1 | 40 | 8 | S30"},
      {"rating | 1 | 10 | 0 | 25"},
      {"rating | 3 | 30 | 2 | -", "rating | 1 | 10 | 0 | 25"},
      {"rating | 1 | 10 | 0 | 50", "rating | 2 | 20 | 0 | 50", "rating | 3 | 30 | 2 | -"},
      {"rating | 1 | 10 | 0", "rating | 3 | 30 | 2 | -"},
      {"rating | one | 10 | 0 | 25", "rating | 3 | 30 | 2 | -"},
      {"rating | 1 | -10 | 0 | 25", "rating | 3 | 30 | 2 | -"},
  };
  for (const auto& table : bad)
    EXPECT_THROW(parseLevelRules(table), std::invalid_argument) << table.front();
}

TEST(LevelRules, TheShippedTableHasFiftyLevelsAndEndsOnItsBestRating) {
  const LevelRules& rules = levelRules();
  EXPECT_EQ(rules.levelCount, 50);
  // Calling back() on an empty vector is undefined, so the test stops here first.
  ASSERT_FALSE(rules.ratings.empty());
  EXPECT_EQ(rules.ratings.back().earns.stars, 3);
}

}  // namespace
