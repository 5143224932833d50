/*
 * Has the desktop module draw the running game to a file, and offers that as a scenario command. A
 * missing module and a std::runtime_error from the drawing both turn into returned text; other
 * exceptions pass through to the caller.
 */
#include "app/screenshots.h"

#include <cstdio>
#include <stdexcept>

#include "platform/modules/desktop_module.h"

std::string saveScreenshot(engine::Runtime& runtime, const std::string& file) {
  const engine::DesktopModule* desktop = engine::desktopModule();
  if (!desktop) return "cannot render a screenshot: the desktop module is missing";
  try {
    const std::string problem = desktop->saveScreenshot(runtime, file);
    if (problem.empty()) std::printf("Saved screenshot %s\n", file.c_str());
    return problem;
  } catch (const std::runtime_error& error) {
    return std::string("cannot render a screenshot: ") + error.what();
  }
}

void addScreenshotCommand(ScenarioCommands& commands) {
  commands.addCommand("screenshot", {"FILE", "renders the game as it is now to a PNG"},
                      [](const ScenarioCall& call) {
                        // Spelled as std::string because the lambda's return type is deduced, and
                        // both returns must then have the same type.
                        if (call.args.size() != 1)
                          return std::string("'screenshot' needs 1 argument(s)");
                        return saveScreenshot(call.runtime, call.args[0]);
                      });
}
