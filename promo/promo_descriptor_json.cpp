/*
 * Checks a descriptor text and extracts its version and Android list. The checks run from the
 * outside in, and the first that fails fills why and returns nothing, so a caller that gets a
 * result can walk the list without testing its type or length.
 */
#include "promo/promo_descriptor_json.h"

namespace PromoDescriptorJson {

std::optional<Parsed> read(std::string_view text, bool missingListIsEmpty, std::string* why) {
  std::string parseError;
  const auto document = engine::Json::parse(text, &parseError);
  if (!document) {
    *why = parseError;
    return std::nullopt;
  }
  if (!document->isObject()) {
    *why = "the descriptor is not a JSON object";
    return std::nullopt;
  }
  const std::string listKey = std::string(kAppsList) + kAndroid;
  Parsed parsed;
  parsed.version = (*document)[kVersion].asInt();
  parsed.apps = (*document)[listKey];
  // Done before the array test so that an absent list passes it; a list present with another type
  // is still refused.
  if (parsed.apps.isAbsent() && missingListIsEmpty) parsed.apps = engine::Json::array();
  if (!parsed.apps.isArray()) {
    *why = "\"" + listKey + "\" is not a list";
    return std::nullopt;
  }
  // Exactly kMaxApps entries pass: 64 are accepted and 65 refused.
  if (parsed.apps.size() > kMaxApps) {
    *why = "\"" + listKey + "\" has " + std::to_string(parsed.apps.size()) +
           " entries, more than " + std::to_string(kMaxApps);
    return std::nullopt;
  }
  return parsed;
}

}  // namespace PromoDescriptorJson
