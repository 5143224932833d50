/*
 * Parses the settings text and converts single JSON values to strings or ints, reporting
 * unsuitable input as an empty optional instead of an exception.
 */
#include "platform/sim/remote_settings_document.h"

#include <charconv>
#include <limits>

namespace engine::sim::RemoteSettingsDocument {

std::optional<nlohmann::json> parse(std::string_view text) {
  if (text.size() > kMaxBytes) return std::nullopt;
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

std::optional<std::string> asString(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

std::optional<int> asInt(const nlohmann::json& value) {
  constexpr long long kMin = std::numeric_limits<int>::min();
  constexpr long long kMax = std::numeric_limits<int>::max();
  // Unsigned values go first because is_number_integer accepts them too: 18446744073709551615 read
  // as long long would become -1 and pass the range test below.
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    return number <= static_cast<unsigned long long>(kMax) ? std::optional(static_cast<int>(number))
                                                           : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    return number >= kMin && number <= kMax ? std::optional(static_cast<int>(number))
                                            : std::nullopt;
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "42"
    // gives 42, while "42px" gives nothing. A leading space or plus sign is refused too.
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  // Floating-point numbers also end here, even whole ones such as 3.0.
  return std::nullopt;
}

}  // namespace engine::sim::RemoteSettingsDocument
