/*
 * Gives game code free functions over the preference store of the current Runtime. The store is
 * looked up again on each call, so nothing here holds a reference to it, and values pass straight
 * through to the backend.
 */
#include "engine/preferences.h"

#include "platform/runtime.h"

namespace engine::Preferences {

namespace {
PreferenceBackend& store() {
  return Runtime::current().preferences();
}
}  // namespace

int getInt(const std::string& key, int fallback) {
  // The fallback is only returned, not stored, so a later hasKey is unaffected by it.
  return store().getInt(key).value_or(fallback);
}
float getFloat(const std::string& key, float fallback) {
  return store().getFloat(key).value_or(fallback);
}
std::string getString(const std::string& key, const std::string& fallback) {
  return store().getString(key).value_or(fallback);
}
void setInt(const std::string& key, int value) {
  store().setInt(key, value);
}
void setFloat(const std::string& key, float value) {
  store().setFloat(key, value);
}
void setString(const std::string& key, const std::string& value) {
  store().setString(key, value);
}
bool hasKey(const std::string& key) {
  return store().hasKey(key);
}
void deleteKey(const std::string& key) {
  store().deleteKey(key);
}
void flush() {
  store().flush();
}

}  // namespace engine::Preferences
