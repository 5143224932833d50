#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/desktop/gl_window.h"
#include "platform/runtime.h"

namespace engine {

// What the desktop module offers: SDL's window and input, GL drawing, OpenAL sound.
struct DesktopModule {
  std::unique_ptr<AudioBackend> (*makeAudioBackend)();
  // Runs the game in a window until it ends; the exit code. `betweenFrames` may be empty.
  int (*runWindowed)(Runtime& runtime, const desktop::WindowOptions& options,
                     const std::function<void()>& betweenFrames);
  // Draws the game as it is now into a PNG; an empty text on success, else what went wrong.
  std::string (*saveScreenshot)(Runtime& runtime, const std::string& file);
};

// The desktop module, opened on first use; null when it cannot be (the reason is logged).
const DesktopModule* desktopModule();

// True when a display server can be reached (or SDL was told which driver to use), so a
// window is worth opening.
bool displayAvailable();

}  // namespace engine
