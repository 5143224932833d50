#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Authored data tables shipped beside the game (tips, prices, palettes, texts, level times).
namespace GameData {

std::filesystem::path dataFolder();
std::string readDataFile(const std::string& name);
// Non-empty lines of a text file, '#' comments skipped.
std::vector<std::string> readDataLines(const std::string& name);
// "key = value" lines of a text file in order, both sides trimmed; throws on any other line.
std::vector<std::pair<std::string, std::string>> readDataKeyValues(const std::string& name);
// settings.txt: the defaults every setting starts from.
std::map<std::string, std::string> defaultSettings();

}  // namespace GameData
