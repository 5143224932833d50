#include "platform/desktop/gl_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

namespace {
void ignoreAllocationsWhileWindowLives(bool lives);

// A window that fails to open never lives, so the leak check is whole again.
std::runtime_error sdlError(const char* what) {
  ignoreAllocationsWhileWindowLives(false);
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

namespace {
// The GL driver keeps allocations for the life of the process and unloads itself before the leak
// check runs, so they show up as leaks of an unknown module that no suppression can name. The
// leak check therefore ignores what is allocated while a window lives; headless runs, where the
// game's own code is tested, keep it whole.
void ignoreAllocationsWhileWindowLives(bool lives) {
#if defined(__SANITIZE_ADDRESS__)
  lives ? __lsan_disable() : __lsan_enable();
#else
  (void)lives;
#endif
}
}  // namespace

GlWindow::GlWindow(const WindowOptions& options) : offscreen_(options.offscreen) {
  ignoreAllocationsWhileWindowLives(true);
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start SDL's video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw sdlError("cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw sdlError("cannot create an OpenGL 3.3 context");
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (!options.offscreen && options.vsync && SDL_GL_SetSwapInterval(-1) != 0)
    SDL_GL_SetSwapInterval(1);
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ignoreAllocationsWhileWindowLives(false);
}

engine::Vec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 GlWindow::toPixels(engine::Vec2 windowPoint) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const engine::Vec2 drawable = drawableSize();
  if (w <= 0 || h <= 0) return windowPoint;
  return windowPoint *
         engine::Vec2{drawable.x / static_cast<float>(w), drawable.y / static_cast<float>(h)};
}

void GlWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
