#pragma once

#include <string>

namespace engine {

// Parts of the engine that bring heavy libraries with them (the video codecs; the desktop's
// window, drawing and sound) are modules: shared libraries of ours that the executable opens the
// first time a run needs them, so a run that never does never loads those libraries. Programs
// that link such a part in (tests, benchmarks) use it directly.
//
// A module "NAME" is the file offroad-NAME.so next to the executable or in the installed module
// folder, and exports one C function returning the table of what it offers.

// Opens a module once (it stays loaded) and returns its entry function; null, with the reason
// in `problem`, when it cannot.
void* openModuleEntry(const std::string& name, const char* entry, std::string& problem);

// The table of a module: the linked-in one when the program has it, else the opened module's.
// Null when the module cannot be opened; the reason is logged.
template <class Table>
const Table* linkedOrOpened(const Table* (*linked)(), const std::string& name, const char* entry) {
  if (linked) return linked();
  std::string problem;
  void* opened = openModuleEntry(name, entry, problem);
  if (!opened) return nullptr;
  return reinterpret_cast<const Table* (*)()>(opened)();
}

}  // namespace engine
