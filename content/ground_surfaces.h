#pragma once

#include <map>
#include <string>

#include "content/sheet_file.h"
#include "engine/scene_object.h"

// How the ground under a tyre grips it and holds it back, by the name of the ground's object
// (content/data/surfaces.txt): dry road grips best and rolls easiest, mud and water slow a
// vehicle down.
namespace content {

struct GroundSurface {
  std::string kind;  // the table's section: road, grass, mud...
  float tyreGrip = 1;
  float rollingResistance = 0;
  float wadingDrag = 0;
};

// The table's surfaces by ground name; throws SheetError naming the file, line and column of a
// fault (a value out of range, a ground listed twice, an unknown key).
std::map<std::string, GroundSurface> parseGroundSurfaces(const Sheet& sheet);
// The surface of the ground named so, from the shipped table; nullptr for a name it does not
// list, which is hard ground.
const GroundSurface* groundSurface(const std::string& groundName);
// Gives every solid static collider at or under `root` its ground's values, each by its own
// object's name.
void applyGroundSurfaces(engine::SceneObject& root);

}  // namespace content
