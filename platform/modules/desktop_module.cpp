#include "platform/modules/desktop_module.h"

#include <cstdlib>
#include <string_view>

#include "platform/modules/module_loader.h"

// The module's entry; programs that link the desktop part in have it, the executable does not.
extern "C" const engine::DesktopModule* offroad_desktop_module() __attribute__((weak));

namespace engine {

const DesktopModule* desktopModule() {
  static const DesktopModule* const module =
      linkedOrOpened(offroad_desktop_module, "desktop", "offroad_desktop_module");
  return module;
}

bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver && std::string_view(driver) != "offscreen" &&
         std::string_view(driver) != "dummy";
}

}  // namespace engine
