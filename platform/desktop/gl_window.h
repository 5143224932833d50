#pragma once

#include <string>

#include "engine/math.h"

struct SDL_Window;

namespace desktop {

struct WindowOptions {
  std::string title = "Offroad Driving";
  int width = 1280;
  int height = 720;
  // No window on any screen: SDL's offscreen driver with an EGL context, for screenshots.
  bool offscreen = false;
  bool vsync = true;
  // Print the frames per second once a second (F3 switches it in the window).
  bool showFps = false;
};

// An SDL window with an OpenGL 3.3 core context, current on this thread while it lives.
class GlWindow {
 public:
  explicit GlWindow(const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* context() const { return context_; }
  // Size in pixels (more than the window's size on high-DPI screens).
  engine::Vec2 drawableSize() const;
  // Window coordinates (mouse events) to drawable pixels.
  engine::Vec2 toPixels(engine::Vec2 windowPoint) const;
  void toggleFullscreen();
  void swap();
  bool offscreen() const { return offscreen_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
};

}  // namespace desktop
