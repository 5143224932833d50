#include "platform/store/preference_values.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::store {
namespace {

nlohmann::json floatToJson(float value) {
  // JSON has no NaN or infinity.
  if (!std::isfinite(value)) {
    return nullptr;
  }
  // Going through the float's own shortest text keeps 0.1f as 0.1, not 0.10000000149011612.
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  double widened = value;
  std::from_chars(std::begin(text), written.ptr, widened);
  return widened;
}

nlohmann::json valueToJson(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return *number;
  }
  if (const float* number = std::get_if<float>(&value)) {
    return floatToJson(*number);
  }
  return std::get<std::string>(value);
}

}  // namespace

std::string preferencesToJson(const PreferenceValues& values) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    object[key] = valueToJson(value);
  }
  // Bytes that are not UTF-8 (a key or string from some package) must not make the dump throw.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::store
