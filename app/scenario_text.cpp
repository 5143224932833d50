/*
 * Loads a scenario into memory under a size cap and cuts its lines into words. Failures come back
 * as text for the caller to report: through `problem` for the file, as the return value for a
 * line.
 */
#include "app/scenario_text.h"

#include <fstream>
#include <sstream>

std::optional<std::string> readScenarioFile(const std::string& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot read scenario " + path;
    return std::nullopt;
  }
  // One byte past the limit tells a file at the limit from a longer one (or one without end).
  std::string text(kMaxScenarioBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets only eofbit and failbit, so it passes here; badbit means
  // the read itself failed.
  if (in.bad()) {
    problem = "cannot read scenario " + path;
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScenarioBytes) {
    problem = "scenario " + path + " is larger than " + std::to_string(kMaxScenarioBytes) +
              " bytes, the limit for a scenario file";
    return std::nullopt;
  }
  return text;
}

ScenarioLine splitScenarioLine(const std::string& line) {
  ScenarioLine split;
  std::istringstream in(line);
  for (std::string word; in >> word;) split.words.push_back(word);
  // Words from >> are never empty, so taking the first character is valid. A '#' later in the line
  // is an ordinary word.
  if (split.words.empty() || split.words.front().front() == '#') return {};
  const std::string& first = split.words.front();
  split.rest = line.substr(line.find(first) + first.size());
  // With nothing after the first word the search gives npos, and the erase then clears all of
  // `rest`.
  split.rest.erase(0, split.rest.find_first_not_of(" \t"));
  return split;
}

std::string scenarioLineProblem(const std::string& line) {
  if (line.size() <= kMaxScenarioLineLength) return {};
  return "line longer than " + std::to_string(kMaxScenarioLineLength) +
         " characters, the limit for a scenario line";
}
