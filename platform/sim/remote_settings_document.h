#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The remote settings document, as it comes from the server: read and its values taken the way
// the game takes them.
namespace engine::sim::RemoteSettingsDocument {

inline constexpr std::size_t kMaxBytes = 256 * 1024;

// The document, when the text is one JSON object of at most kMaxBytes.
std::optional<nlohmann::json> parse(std::string_view text);
// A string as it is, a number printed; nothing for anything else.
std::optional<std::string> asString(const nlohmann::json& value);
// An integer in the int range, or a string holding exactly one; nothing for anything else.
std::optional<int> asInt(const nlohmann::json& value);

}  // namespace engine::sim::RemoteSettingsDocument
