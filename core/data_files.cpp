/*
 * Finds the game's data folder and reads text tables from it in layers: whole file, then lines,
 * then key and value pairs, then the merged default settings.
 */
#include "core/data_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace GameData {

std::filesystem::path dataFolder() {
  // The environment variable wins without a check that the folder exists, so a wrong path shows up
  // only when a file is read.
  if (const char* overridden = std::getenv("OFFROAD_CONTENT_DIR")) return overridden;
  const std::filesystem::path installed = OFFROAD_INSTALLED_CONTENT_DIR;
  if (std::filesystem::exists(installed)) return installed;
  return OFFROAD_SOURCE_CONTENT_DIR;
}

std::string readDataFile(const std::string& name) {
  const auto path = dataFolder() / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing game data file " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> readDataLines(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream in(readDataFile(name));
  for (std::string line; std::getline(in, line);) {
    // The file is read in binary mode, so Windows line endings arrive intact and their carriage
    // return is dropped here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a '#' in the first column starts a comment. An indented one is kept as data.
    if (line.empty() || line.front() == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

namespace {
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
}  // namespace

std::vector<std::pair<std::string, std::string>> readDataKeyValues(const std::string& name) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& line : readDataLines(name)) {
    // The first equals sign splits the line, so "a = b=c" gives the value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string::npos)
      throw std::runtime_error(name + ": not a \"key = value\" line: " + line);
    entries.emplace_back(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
  }
  return entries;
}

std::map<std::string, std::string> defaultSettings() {
  std::map<std::string, std::string> settings;
  // Later files win: a key in quality.txt replaces the same key from settings.txt.
  for (const char* file : {"settings.txt", "quality.txt"})
    for (auto& [key, value] : readDataKeyValues(file)) settings[key] = value;
  return settings;
}

}  // namespace GameData
