#include "engine/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "platform/runtime.h"

extern char** environ;

namespace engine::Device {

namespace {
Runtime::DeviceState& state() {
  return Runtime::current().mutableDevice();
}

bool isAllowedLink(const std::string& url) {
  static constexpr const char* kSchemes[] = {"http://", "https://", "market://"};
  for (const char* scheme : kSchemes)
    if (url.starts_with(scheme) && url.size() > std::string_view(scheme).size()) {
      // Control characters never belong in a link and could confuse the opener.
      for (unsigned char ch : url)
        if (ch < 0x20 || ch == 0x7f) return false;
      return true;
    }
  return false;
}

// Openers that were started and may not have been waited for yet.
std::vector<pid_t>& openers() {
  static std::vector<pid_t> running;
  return running;
}

// Collects the openers that have finished, so none lingers as a zombie until the game ends.
void reapFinishedOpeners() {
  std::erase_if(openers(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Hands the link to the desktop's opener as one argument; no shell ever sees it.
void openOnDesktop(const std::string& url) {
  reapFinishedOpeners();
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::warning("No link opener available for " + url);
    return;
  }
  openers().push_back(pid);
}
}  // namespace

Platform platform() {
  return Runtime::current().config().platform;
}
Reachability reachability() {
  return state().reachability;
}
int qualityLevel() {
  return state().qualityLevel;
}
void setQualityLevel(int level) {
  state().qualityLevel = level < 0 ? 0 : (level > 2 ? 2 : level);
}
int sleepTimeout() {
  return state().sleepTimeout;
}
void setSleepTimeout(int seconds) {
  state().sleepTimeout = seconds;
}

const std::string& identifier() {
  static thread_local std::string value;
  value = Settings::get("app.identifier", "com.brindle.offroad.driving");
  return value;
}

const std::string& productName() {
  static thread_local std::string value;
  value = Settings::get("app.productName", "Offroad Driving");
  return value;
}

bool openLink(const std::string& url) {
  if (!isAllowedLink(url)) {
    Log::warning("Refused to open link: " + url);
    return false;
  }
  state().openedLinks.push_back(url);
  Log::info("Opening link: " + url);
  if (!Runtime::current().config().headless) openOnDesktop(url);
  return true;
}

void quit() {
  Runtime::current().quitApplication();
}
bool quitRequested() {
  return Runtime::current().quitRequested();
}

}  // namespace engine::Device
