/*
 * Answers lookups from the run's RemoteSettingsCache, using the caller's fallback both for a
 * missing key and for a value that RemoteSettingsDocument cannot convert.
 */
#include "engine/remote_settings.h"

#include "platform/sim/remote_settings_cache.h"
#include "platform/sim/remote_settings_document.h"

namespace engine::RemoteSettings {

namespace {
const nlohmann::json* find(const std::string& key) {
  return sim::RemoteSettingsCache::get().find(key);
}
}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = find(key);
  return value ? sim::RemoteSettingsDocument::asString(*value).value_or(fallback) : fallback;
}

int getInt(const std::string& key, int fallback) {
  const nlohmann::json* value = find(key);
  return value ? sim::RemoteSettingsDocument::asInt(*value).value_or(fallback) : fallback;
}

// Tests presence only: getInt can still return its fallback for a key that is there.
bool hasKey(const std::string& key) {
  return find(key) != nullptr;
}

}  // namespace engine::RemoteSettings
