/*
 * Fills one table with three function pointers (audio backend, windowed run, screenshot) and
 * returns its address through an unmangled C symbol, so the table can be found by name alone.
 */
#include "platform/desktop/offscreen_renderer.h"
#include "platform/desktop/openal_backend.h"
#include "platform/desktop/windowed_game.h"
#include "platform/modules/desktop_module.h"

namespace {
std::string saveScreenshot(engine::Runtime& runtime, const std::string& file) {
  return runtime.service<desktop::OffscreenRenderer>().save(file);
}
}  // namespace

extern "C" const engine::DesktopModule* offroad_desktop_module() {
  static const engine::DesktopModule module{&desktop::makeDesktopAudioBackend,
                                            &desktop::runWindowed, &saveScreenshot};
  return &module;
}
