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

void addScreenshotCommand(ScenarioRunner& runner, engine::Runtime& runtime) {
  runner.addCommand("screenshot", [&runtime](const std::vector<std::string>& args) {
    if (args.size() != 1) return std::string("'screenshot' needs 1 argument(s)");
    return saveScreenshot(runtime, args[0]);
  });
}
