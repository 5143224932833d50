#pragma once

#include <string>

// The analytics service: a standard game-start event and custom events named by a text.
namespace engine::Analytics {

enum class Result { Ok, NotInitialized, InvalidData };

Result gameStart();
Result customEvent(const std::string& name);

}  // namespace engine::Analytics
