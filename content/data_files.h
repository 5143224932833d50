#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Authored data tables shipped beside the game (tips, prices, palettes, texts, level times).
namespace content {

std::filesystem::path dataFolder();
std::string readDataFile(const std::string& name);
// Non-empty lines of a text file, '#' comments skipped.
std::vector<std::string> readDataLines(const std::string& name);

}  // namespace content
