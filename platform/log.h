#pragma once

#include <functional>
#include <string_view>

#include "engine/log.h"

namespace engine {

// Where console lines go besides the captures: standard output by default.
void setLogEcho(bool echo);
void deliverToCaptures(LogLevel level, std::string_view text);

}  // namespace engine
