/*
 * Looks up text settings in the runtime's config and converts them on request, giving the caller's
 * fallback when a key is missing.
 */
#include "engine/settings.h"

#include <charconv>

#include "platform/runtime.h"

namespace engine::Settings {

namespace {
const std::string* find(const std::string& key) {
  const auto& all = Runtime::current().config().settings;
  auto it = all.find(key);
  return it == all.end() ? nullptr : &it->second;
}

template <class T>
T parse(const std::string& key, T fallback) {
  const std::string* text = find(key);
  if (!text) return fallback;
  T value{};
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be a number that fits the type: "12" gives 12, while "12px", " 12" and an
  // empty text give the fallback.
  return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}
}  // namespace

std::string get(const std::string& key, const std::string& fallback) {
  const std::string* text = find(key);
  return text ? *text : fallback;
}
int getInt(const std::string& key, int fallback) {
  return parse<int>(key, fallback);
}
float getFloat(const std::string& key, float fallback) {
  return parse<float>(key, fallback);
}
bool has(const std::string& key) {
  return find(key) != nullptr;
}

}  // namespace engine::Settings
