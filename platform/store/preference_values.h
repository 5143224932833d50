#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine::store {

// One stored value; its alternative is the type the key was last written as.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Every key and value as one JSON object, keys in byte order: integers as JSON integers, floats
// as the shortest number that reads back as the same float, strings as strings.
std::string preferencesToJson(const PreferenceValues& values);

}  // namespace engine::store
