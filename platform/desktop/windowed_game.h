#pragma once

#include <functional>

#include "platform/desktop/gl_window.h"
#include "platform/runtime.h"

namespace desktop {

// Runs the game in a window until the player closes it or the game quits: events, one
// engine frame on the real clock, the drawing, the swap. Returns the exit code. `betweenFrames`,
// when given, runs after each frame is drawn (a console answering questions about the game).
int runWindowed(engine::Runtime& runtime, const WindowOptions& options,
                const std::function<void()>& betweenFrames = {});

}  // namespace desktop
