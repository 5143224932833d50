#pragma once

#include <string>

// Configuration the game reads but never writes: identifiers, links, addresses. Defaults come
// from the content's settings file; the command line can override any of them.
namespace engine::Settings {

std::string get(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0.0f);
bool has(const std::string& key);

}  // namespace engine::Settings
