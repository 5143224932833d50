#include "app/screenshots.h"

#include <cstdio>
#include <stdexcept>

#include "platform/desktop/offscreen_renderer.h"

std::string saveScreenshot(engine::Runtime& runtime, const std::string& file) {
  try {
    const std::string problem = runtime.service<desktop::OffscreenRenderer>().save(file);
    if (problem.empty()) std::printf("Saved screenshot %s\n", file.c_str());
    return problem;
  } catch (const std::runtime_error& error) {
    return std::string("cannot render a screenshot: ") + error.what();
  }
}

void addScreenshotCommand(ScenarioCommands& commands) {
  commands.addCommand("screenshot", {"FILE", "renders the game as it is now to a PNG"},
                      [](const ScenarioCall& call) {
                        if (call.args.size() != 1)
                          return std::string("'screenshot' needs 1 argument(s)");
                        return saveScreenshot(call.runtime, call.args[0]);
                      });
}
