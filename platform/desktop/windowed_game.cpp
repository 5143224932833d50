#include "platform/desktop/windowed_game.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/log.h"
#include "platform/desktop/fps_counter.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/render_target.h"
#include "platform/desktop/sdl_input.h"

namespace desktop {

namespace {
// Longer stalls (a dragged window, a breakpoint) count as this much, so the game does not
// try to catch up seconds at once.
constexpr double kLongestFrame = 0.1;
// Without a display's vertical sync (a virtual display, some drivers) frames would come as
// fast as the processor allows; no one sees more than this many.
constexpr double kShortestFrame = 1.0 / 144.0;

// F12: the window's picture into the data folder.
void saveWindowPicture(engine::Runtime& runtime, const GlWindow& window) {
  static int taken = 0;
  const engine::Vec2 size = window.drawableSize();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  const auto folder = runtime.dataDir() / "screenshots";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const auto file = folder / ("offroad-" + std::to_string(++taken) + ".png");
  if (writePng(file, w, h, readFramebuffer(w, h)))
    engine::Log::info("Saved screenshot " + file.string());
  else
    engine::Log::warning("Cannot write the screenshot " + file.string());
}

class FrameClock {
 public:
  FrameClock() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}
  // Seconds since the last call, waiting first if the frame was shorter than any display shows.
  double tick() {
    double seconds = elapsed();
    if (seconds < kShortestFrame) {
      SDL_Delay(static_cast<Uint32>((kShortestFrame - seconds) * 1000));
      seconds = elapsed();
    }
    last_ = SDL_GetPerformanceCounter();
    return std::clamp(seconds, 1e-4, kLongestFrame);
  }

 private:
  double elapsed() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency_;
  }
  double frequency_;
  Uint64 last_ = SDL_GetPerformanceCounter();
};

}  // namespace

int runWindowed(engine::Runtime& runtime, const WindowOptions& options,
                const std::function<void()>& betweenFrames) {
  GlWindow window(options);
  FrameRenderer renderer(runtime);
  SdlInput input(window);
  input.setPointerTaken([&renderer] { return renderer.overlay().wantsPointer(); });
  FrameClock clock;
  FpsCounter fps(
      [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
      },
      options.showFps);
  double seconds = 1.0 / 60.0;
  const auto update = [&] {
    if (!input.poll(static_cast<float>(seconds))) runtime.quitApplication();
    runtime.frame(static_cast<float>(seconds));
  };
  update();
  renderer.drawWorld(window.drawableSize());
  while (!runtime.quitRequested()) {
    int x = 0, y = 0;
    const bool held = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
    renderer.overlay().setPointer(window.toPixels({static_cast<float>(x), static_cast<float>(y)}),
                                  held);
    renderer.drawPicture(input.hovered());
    if (input.screenshotWanted()) saveWindowPicture(runtime, window);
    if (input.fpsToggled()) fps.toggle();
    // Mesa's software renderer rasterizes what has been flushed on threads of its own: they
    // finish this picture while the game makes its next update and 3D view. The picture
    // reaches the window after that update, less than a frame later than it would otherwise.
    glFlush();
    if (betweenFrames) betweenFrames();
    seconds = clock.tick();
    fps.frame(seconds);
    if (!runtime.quitRequested()) update();
    if (!runtime.quitRequested()) renderer.drawWorld(window.drawableSize());
    window.swap();
  }
  return 0;
}

}  // namespace desktop
