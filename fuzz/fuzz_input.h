#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What every harness shares: the input as bytes or text, and quiet engine logging (a harness
// runs millions of times; console lines would only slow it).
namespace FuzzInput {

inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void silenceLog();

}  // namespace FuzzInput
