#include "engine/remote_settings.h"

#include <charconv>
#include <limits>

#include "platform/sim/remote_settings_cache.h"

namespace engine::RemoteSettings {

namespace {
const nlohmann::json* find(const std::string& key) {
  return sim::RemoteSettingsCache::get().find(key);
}

bool fitsInt(long long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}
}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = find(key);
  if (!value) return fallback;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number()) return value->dump();
  return fallback;
}

int getInt(const std::string& key, int fallback) {
  const nlohmann::json* value = find(key);
  if (!value) return fallback;
  if (value->is_number_unsigned()) {
    const auto number = value->get<unsigned long long>();
    return number <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
               ? static_cast<int>(number)
               : fallback;
  }
  if (value->is_number_integer()) {
    const auto number = value->get<long long>();
    return fitsInt(number) ? static_cast<int>(number) : fallback;
  }
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
  }
  return fallback;
}

bool hasKey(const std::string& key) {
  return find(key) != nullptr;
}

}  // namespace engine::RemoteSettings
