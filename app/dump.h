#pragma once

#include <string>

namespace engine {
class SceneObject;
}

// The active hierarchy, one object a line: names, active flags and component types.
std::string dumpScene();
// The preference store as one JSON object.
std::string dumpPrefs();
