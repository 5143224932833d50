/*
 * Parses the level table into a level count and a list of ratings, and picks the rating a finish
 * earns. parseLevelRules sorts the lines by kind and then has checkOrder verify the bounds, on
 * which rate relies when it takes the first match.
 */
#include "core/level_rules.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "core/data_files.h"

namespace {

constexpr std::string_view kRatingWord = "rating";
constexpr std::string_view kNoBound = "-";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The parts are views into the given line, so the line must outlive them. A line without a bar
// gives one part.
std::vector<std::string_view> columns(std::string_view line) {
  std::vector<std::string_view> parts;
  for (auto bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
    parts.push_back(trimmed(line.substr(0, bar)));
    line = line.substr(bar + 1);
  }
  parts.push_back(trimmed(line));
  return parts;
}

// The whole text must be digits: an empty column, a plus sign, trailing characters or a number too
// large for int all throw.
int whole(std::string_view text, const std::string& line) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0)
    throw std::invalid_argument("rating needs whole numbers: " + line);
  return value;
}

// A bound of -1 marks the unbounded best rating.
LevelRules::Rating parseRating(const std::string& line) {
  const auto parts = columns(line);
  if (parts.size() != 5) throw std::invalid_argument("rating line needs 5 columns: " + line);
  LevelRules::Rating rating;
  rating.earns = {whole(parts[1], line), whole(parts[2], line), whole(parts[3], line)};
  // Since whole refuses negative numbers, -1 can come only from the "-" mark.
  rating.underPercent = parts[4] == kNoBound ? -1 : whole(parts[4], line);
  return rating;
}

void checkOrder(const std::vector<LevelRules::Rating>& ratings) {
  if (ratings.empty() || ratings.back().underPercent != -1)
    throw std::invalid_argument("the level table's last rating must have no bound (\"-\")");
  for (std::size_t i = 0; i + 1 < ratings.size(); ++i) {
    // Bounds must rise strictly. An equal or lower one could never be reached, because rate would
    // already have stopped at the earlier rating.
    const bool rising = i == 0 || ratings[i].underPercent > ratings[i - 1].underPercent;
    if (ratings[i].underPercent == -1 || !rising)
      throw std::invalid_argument("the level table's rating bounds must rise, the last open");
  }
}

}  // namespace

FinishRating LevelRules::rate(int secondsLeft, int limit) const {
  for (const Rating& rating : ratings)
    if (rating.underPercent < 0 || secondsLeft < limit * rating.underPercent / 100)
      return rating.earns;
  // Reached only when no rating is open-ended, which parseLevelRules does not let through.
  return {};
}

bool isRatingLine(const std::string& line) {
  return columns(line).front() == kRatingWord;
}

LevelRules parseLevelRules(const std::vector<std::string>& lines) {
  LevelRules rules;
  for (const std::string& line : lines) {
    if (isRatingLine(line))
      rules.ratings.push_back(parseRating(line));
    else
      ++rules.levelCount;
  }
  checkOrder(rules.ratings);
  return rules;
}

const LevelRules& levelRules() {
  static const LevelRules rules = parseLevelRules(GameData::readDataLines("levels.txt"));
  return rules;
}
