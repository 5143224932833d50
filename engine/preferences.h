#pragma once

#include <string>

// The preference store: a flat key-value store of 32-bit integers, floats and strings that
// outlives the process. A missing key reads its default; every write is durable by itself.
namespace engine::Preferences {

int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0.0f);
std::string getString(const std::string& key, const std::string& fallback = "");
void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setString(const std::string& key, const std::string& value);
bool hasKey(const std::string& key);
void deleteKey(const std::string& key);
void flush();

}  // namespace engine::Preferences
