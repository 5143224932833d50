#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The persistent data folder (XDG data home, or --data-dir). Every operation takes a plain file
// name inside that folder, or a path to such a file as `pathOf` gives it. Names with a slash, a
// backslash, "..", a NUL byte, or nothing at all are refused (false or nothing, and an error
// line), so game code can never reach a file outside the folder.
namespace engine::Files {

std::string dataPath();
// The folder joined with `name`; empty when the name is refused.
std::string pathOf(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> readText(const std::string& name);
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name);
// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so a crash leaves either the old content or the new, never half of it.
bool writeAtomically(const std::string& name, std::span<const std::uint8_t> bytes);
bool writeAtomically(const std::string& name, std::string_view text);
// True when the file is gone afterwards (also when it never existed).
bool remove(const std::string& name);
// The names of the files in the folder, sorted.
std::vector<std::string> list();

}  // namespace engine::Files
