#pragma once

#include <string>
#include <vector>

// What a finish earns.
struct FinishRating {
  int stars = 0;
  int coins = 0;
  int diamonds = 0;
};

// The rules of play the level table (levels.txt) sets beside its courses: how many levels there
// are, and what a finish earns by the share of its time limit left.
struct LevelRules {
  struct Rating {
    // Earned with fewer whole seconds left than this share of the limit, in percent; the last
    // rating, the best, has no bound.
    int underPercent = 0;
    FinishRating earns;
  };
  int levelCount = 0;
  std::vector<Rating> ratings;

  FinishRating rate(int secondsLeft, int limit) const;
};

// "rating | stars | coins | diamonds | under % of the limit left" ("-" on the last rating).
bool isRatingLine(const std::string& line);
// Rating lines become ratings, every other line is one level. Throws std::invalid_argument on a
// malformed rating, on bounds that do not rise, and on a table whose last rating is bounded.
LevelRules parseLevelRules(const std::vector<std::string>& lines);
// The shipped table's rules, read once.
const LevelRules& levelRules();
