/*
 * Offers the data folder as free functions that work on whichever Runtime is current. Each call
 * builds a fresh DataFolder over that runtime's data directory and forwards to it, so no folder is
 * cached here and the name checks stay in one place.
 */
#include "engine/files.h"

#include "platform/runtime.h"
#include "platform/store/data_folder.h"

namespace engine::Files {

namespace {
DataFolder folder() {
  return DataFolder(Runtime::current().dataDir());
}
}  // namespace

std::string dataPath() {
  return Runtime::current().dataDir().string();
}

std::string pathOf(const std::string& name) {
  const auto path = folder().resolve(name);
  // A refused name gives an empty string, so callers must test for that before using the path.
  return path ? path->string() : std::string();
}

bool exists(const std::string& name) {
  return folder().exists(name);
}

std::optional<std::string> readText(const std::string& name) {
  return folder().readText(name);
}

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) {
  return folder().readBytes(name);
}

bool writeAtomically(const std::string& name, std::span<const std::uint8_t> bytes) {
  return folder().writeAtomically(name, bytes);
}

bool writeAtomically(const std::string& name, std::string_view text) {
  // Views the characters as bytes without copying them.
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return folder().writeAtomically(name, std::span<const std::uint8_t>(data, text.size()));
}

bool remove(const std::string& name) {
  return folder().remove(name);
}

std::vector<std::string> list() {
  return folder().list();
}

}  // namespace engine::Files
