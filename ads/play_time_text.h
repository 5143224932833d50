#pragma once

#include <string>

// Play time as hours, minutes and seconds, "h:m:s" with no leading zeros (3725.6 s is "1:2:5").
namespace PlayTimeText {
std::string Format(float seconds);
}  // namespace PlayTimeText
