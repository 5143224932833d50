#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

// The parts every promotion descriptor shares: a version and the Android list of games.
namespace PromoDescriptorJson {

inline constexpr const char* kVersion = "Version";
inline constexpr const char* kAppsList = "AppsList";
inline constexpr const char* kIos = "-iOS";  // the other platform's list; this game never reads it
inline constexpr const char* kAndroid = "-Android";

// Every entry costs a download per file, so a list longer than this is refused as a whole
// rather than letting a broken server make the game fetch thousands of files.
inline constexpr std::size_t kMaxApps = 64;

struct Parsed {
  int version = 0;
  engine::Json apps;  // an array of at most kMaxApps entries
};

// Nothing, with `why` filled, when the text is not a JSON object, the list is not an array
// (a missing list reads as empty only when `missingListIsEmpty`), or the list is too long.
std::optional<Parsed> read(std::string_view text, bool missingListIsEmpty, std::string* why);

}  // namespace PromoDescriptorJson
