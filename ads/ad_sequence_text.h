#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The remote sequence text: decimal numbers separated by commas.
namespace AdSequenceText {

// Every piece between commas, empty ones included ("1,,2," gives four pieces).
std::vector<std::string> Split(std::string_view text);
// One piece as a 32-bit integer: white space around it and one leading sign allowed, ASCII
// digits only; nothing when it is empty, not a number or out of range.
std::optional<std::int32_t> ParseEntry(std::string_view piece);

}  // namespace AdSequenceText
