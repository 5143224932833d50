/*
 * Finds the data folder and reads its tables, whole or by line; readDataLines goes through
 * readDataFile, so a file that cannot be opened throws from both.
 */
#include "content/data_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

std::filesystem::path dataFolder() {
  // A set environment variable wins and is returned as it stands; the installed folder comes next
  // if it exists, then the source tree's.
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
    // Binary reading keeps the carriage return of Windows line ends. It goes before the empty
    // test, so that a blank line ending that way is skipped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace content
