#include "platform/desktop/windowed_game.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/sdl_input.h"

namespace desktop {

namespace {
// Longer stalls (a dragged window, a breakpoint) count as this much, so the game does not
// try to catch up seconds at once.
constexpr double kLongestFrame = 0.1;
}  // namespace

int runWindowed(engine::Runtime& runtime, const WindowOptions& options) {
  GlWindow window(options);
  FrameRenderer renderer(runtime);
  SdlInput input(window);
  input.setPointerTaken([&renderer] { return renderer.overlay().wantsPointer(); });
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double seconds = 1.0 / 60.0;
  while (!runtime.quitRequested()) {
    if (!input.poll(static_cast<float>(seconds))) runtime.quitApplication();
    runtime.frame(static_cast<float>(seconds));
    int x = 0, y = 0;
    const bool held = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
    renderer.overlay().setPointer(window.toPixels({static_cast<float>(x), static_cast<float>(y)}),
                                  held);
    renderer.render(window.drawableSize(), input.hovered());
    window.swap();
    const Uint64 now = SDL_GetPerformanceCounter();
    seconds = std::clamp(static_cast<double>(now - last) / frequency, 1e-4, kLongestFrame);
    last = now;
  }
  return 0;
}

}  // namespace desktop
