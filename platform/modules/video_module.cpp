#include "platform/modules/video_module.h"

#include "platform/modules/module_loader.h"

// The module's entry; programs that link the video part in have it, the executable does not.
extern "C" const engine::VideoModule* offroad_video_module() __attribute__((weak));

namespace engine {

const VideoModule* videoModule() {
  static const VideoModule* const module =
      linkedOrOpened(offroad_video_module, "video", "offroad_video_module");
  return module;
}

}  // namespace engine
