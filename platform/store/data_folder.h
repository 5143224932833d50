#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether `name` is a plain file name: not empty, no '/', '\\', NUL or "..", not ".".
bool isPlainFileName(std::string_view name);

// The files of one folder, reached only by plain names (see engine/files.h).
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // The file's path, or nothing (with an error line) for a refused name.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  bool exists(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
  std::optional<std::string> readText(std::string_view name) const;
  bool writeAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const;
  bool remove(std::string_view name) const;
  std::vector<std::string> list() const;
  // Removes the temporary files a killed writer left behind: those of a process that is gone,
  // and any older than an hour. A live writer's file stays. Returns how many went.
  std::size_t removeStaleTemporaries() const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
