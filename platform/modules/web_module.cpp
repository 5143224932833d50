#include "platform/modules/web_module.h"

#include "platform/modules/module_loader.h"

// The module's entry; programs that link the web part in have it, the executable does not.
extern "C" const engine::WebModule* offroad_web_module() __attribute__((weak));

namespace engine {

const WebModule* webModule() {
  static const WebModule* const module =
      linkedOrOpened(offroad_web_module, "web", "offroad_web_module");
  return module;
}

}  // namespace engine
