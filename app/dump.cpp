/*
 * Writes the game's current state as text: the active scene as an indented tree, walked depth
 * first from its roots, and the preference store as JSON.
 */
#include "app/dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/component.h"
#include "engine/scenes.h"
#include "platform/runtime.h"

namespace {
std::string demangle(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the holder must release it with free; if
  // the call fails, the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

// Prints the object's line before its children's, so the indent alone shows the parent: roots
// start at depth 1 with two spaces, their children get four.
void dumpObject(const engine::SceneObject& object, int depth, std::ostringstream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
  if (!object.activeSelf()) out << " [inactive]";
  if (object.tag() != "Untagged") out << " #" << object.tag();
  if (!object.components().empty()) {
    out << " :";
    for (const auto& c : object.components()) out << ' ' << demangle(typeid(*c));
  }
  out << '\n';
  for (std::size_t i = 0; i < object.childCount(); ++i) dumpObject(object.child(i), depth + 1, out);
}
}  // namespace

std::string dumpScene() {
  std::ostringstream out;
  out << "scene " << engine::Scenes::activeSceneName() << '\n';
  for (engine::SceneObject* root : engine::Scenes::rootObjects()) dumpObject(*root, 1, out);
  return out.str();
}

std::string dumpPrefs() {
  return engine::Runtime::current().preferences().dumpJson();
}
