#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes a whole file so that a crash leaves either the old contents or the new, never half:
// a temporary file beside it, flushed to disk, then renamed over it. False on failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
