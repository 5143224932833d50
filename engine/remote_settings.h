#pragma once

#include <string>

// Values the game's operators set from afar. A run reads the document cached before it started
// (a fetch during the run only refreshes the cache for the next one); a missing key, or no
// document at all, reads the default.
namespace engine::RemoteSettings {

std::string getString(const std::string& key, const std::string& fallback = "");
int getInt(const std::string& key, int fallback = 0);
bool hasKey(const std::string& key);

}  // namespace engine::RemoteSettings
