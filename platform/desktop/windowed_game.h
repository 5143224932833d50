#pragma once

#include "platform/desktop/gl_window.h"
#include "platform/runtime.h"

namespace desktop {

// Runs the game in a window until the player closes it or the game quits: events, one
// engine frame on the real clock, the drawing, the swap. Returns the exit code.
int runWindowed(engine::Runtime& runtime, const WindowOptions& options);

}  // namespace desktop
