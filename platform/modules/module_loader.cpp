#include "platform/modules/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {

std::filesystem::path executableFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// Only these two folders are searched, and neither comes from the environment, so nothing from
// outside the installation can be made to run inside the game.
std::vector<std::filesystem::path> moduleFolders() {
  const std::filesystem::path bin = executableFolder();
  return {bin, (bin / OFFROAD_MODULE_DIR_FROM_BIN).lexically_normal()};
}

}  // namespace

void* openModuleEntry(const std::string& name, const char* entry, std::string& problem) {
  const std::string file = "offroad-" + name + ".so";
  problem = "the " + name + " module (" + file + ") is missing";
  for (const std::filesystem::path& folder : moduleFolders()) {
    const std::filesystem::path path = folder / file;
    if (!std::filesystem::exists(path)) continue;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      problem = "the " + name + " module does not open: " + dlerror();
      break;
    }
    if (void* found = dlsym(library, entry)) return found;
    problem = "the " + name + " module has no " + entry;
    break;
  }
  Log::error(problem);
  return nullptr;
}

}  // namespace engine
