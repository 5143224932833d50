#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "engine/log.h"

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

// A descriptor (Version, AppsCount, Items) from the text, each entry made by `parseItem`; on a
// refused text, `reportError` hears "Json parse error" and the console the reason why.
template <class Descriptor, class ParseItem, class ReportError>
std::optional<Descriptor> readDescriptor(std::string_view text, bool missingListIsEmpty,
                                         std::string_view logPrefix, ReportError reportError,
                                         ParseItem parseItem) {
  std::string why;
  const auto parsed = read(text, missingListIsEmpty, &why);
  if (!parsed) {
    reportError("Json parse error");
    engine::Log::warning(std::string(logPrefix) + why);
    return std::nullopt;
  }
  Descriptor descriptor;
  descriptor.Version = parsed->version;
  descriptor.AppsCount = static_cast<std::int32_t>(parsed->apps.size());
  for (const engine::Json& node : parsed->apps) descriptor.Items.push_back(parseItem(node));
  return descriptor;
}

}  // namespace PromoDescriptorJson
