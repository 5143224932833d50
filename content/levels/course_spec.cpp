/*
 * Turns the text of the level table into CourseSpec values, refusing a malformed line with an
 * error that quotes it. courseTable reads the file once and gives each level line to
 * parseCourseLine, which splits it into columns and passes every word of the last one to
 * parsePiece. The string views used on the way point into the line being parsed, so they must not
 * outlive it.
 */
#include "content/levels/course_spec.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "core/data_files.h"
#include "core/level_rules.h"

namespace content {

namespace {

constexpr std::string_view kKinds = "PSRLUDBMWGKH";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// std::from_chars ignores the locale and accepts neither leading spaces nor a plus sign. The
// number must reach the end of the text, so "8m" is refused.
float parseNumber(std::string_view text, const std::string& line) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("bad number '" + std::string(text) + "' in level line: " + line);
  return value;
}

// Splits "R90/25" into kind R with values 90 and 25. `token` must not be empty, which reading
// words from a stream ensures. How many numbers a kind needs is not checked here; Piece::value
// supplies a fallback for absent ones.
Piece parsePiece(std::string_view token, const std::string& line) {
  if (kKinds.find(token.front()) == std::string_view::npos)
    throw std::invalid_argument("unknown piece '" + std::string(token) + "' in: " + line);
  Piece piece;
  piece.kind = token.front();
  std::string_view rest = token.substr(1);
  if (rest.empty())
    throw std::invalid_argument("piece '" + std::string(token) + "' has no size in: " + line);
  for (;;) {
    const auto slash = rest.find('/');
    // Without a slash the substring runs to the end. A trailing slash, as in "R90/", leaves an
    // empty last number, which parseNumber refuses.
    piece.values.push_back(parseNumber(rest.substr(0, slash), line));
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return piece;
}

}  // namespace

CourseSpec parseCourseLine(const std::string& line) {
  std::vector<std::string_view> columns;
  std::string_view rest = line;
  for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
    columns.push_back(trimmed(rest.substr(0, bar)));
    rest = rest.substr(bar + 1);
  }
  // What follows the last bar always counts as a column, even when empty, so a bar at the end of a
  // complete line makes five and is an error.
  columns.push_back(trimmed(rest));
  if (columns.size() != 4) throw std::invalid_argument("level line needs 4 columns: " + line);
  CourseSpec sheet;
  sheet.number = static_cast<int>(parseNumber(columns[0], line));
  sheet.timeLimit = static_cast<int>(parseNumber(columns[1], line));
  sheet.width = parseNumber(columns[2], line);
  std::istringstream words{std::string(columns[3])};
  for (std::string token; words >> token;) sheet.pieces.push_back(parsePiece(token, line));
  if (sheet.pieces.empty()) throw std::invalid_argument("level without pieces: " + line);
  return sheet;
}

const std::vector<CourseSpec>& courseTable() {
  static const std::vector<CourseSpec> table = [] {
    std::vector<CourseSpec> sheets;
    for (const std::string& line : GameData::readDataLines("levels.txt")) {
      if (isRatingLine(line)) continue;
      sheets.push_back(parseCourseLine(line));
      // Levels must be numbered 1, 2, 3 without gaps or repeats. The size is taken after the push,
      // so the first level has to be 1; rating lines are skipped and take no place.
      if (sheets.back().number != static_cast<int>(sheets.size()))
        throw std::invalid_argument("levels.txt lists level " +
                                    std::to_string(sheets.back().number) + " in place " +
                                    std::to_string(sheets.size()));
    }
    return sheets;
  }();
  return table;
}

}  // namespace content
