/*
 * Turns a sheet of surface sections into a table keyed by ground name and copies the matching tyre
 * values onto colliders. Applying to an object tree looks up each solid, static collider by its
 * own object's name, which loads the shipped table on first use. Colliders with an unlisted name
 * keep the material they had.
 */
#include "content/ground_surfaces.h"

#include "engine/physics.h"

namespace content {

namespace {

GroundSurface readSurface(const SheetSection& section) {
  GroundSurface surface;
  surface.kind = section.name();
  surface.tyreGrip = section.number("grip", 0.05f, 1.5f);
  surface.rollingResistance = section.number("rolling_resistance", 0, 0.3f);
  surface.wadingDrag = section.number("wading_drag", 0, 0.01f);
  return surface;
}

// Edits a copy of the current material, so its other properties carry over.
void give(engine::Collider& collider, const GroundSurface& surface) {
  engine::PhysicsMaterial material = collider.material();
  material.tyreGrip = surface.tyreGrip;
  material.rollingResistance = surface.rollingResistance;
  material.wadingDrag = surface.wadingDrag;
  collider.setMaterial(material);
}

}  // namespace

std::map<std::string, GroundSurface> parseGroundSurfaces(const Sheet& sheet) {
  std::map<std::string, GroundSurface> byGround;
  for (const std::string& kind : sheet.sectionNames()) {
    const SheetSection& section = sheet.section(kind);
    const GroundSurface surface = readSurface(section);
    // A repeat fails even within one section, because emplace keeps the first entry and reports
    // false.
    for (const std::string& ground : section.names("grounds"))
      if (!byGround.emplace(ground, surface).second)
        section.fail("grounds", "'" + ground + "' is already " + byGround.at(ground).kind);
  }
  // Has to follow the loop, since keys not read yet would be rejected.
  sheet.rejectUnread();
  return byGround;
}

const GroundSurface* groundSurface(const std::string& groundName) {
  // Built on the first call and kept, so returned pointers stay valid.
  static const std::map<std::string, GroundSurface> table =
      parseGroundSurfaces(Sheet::load("surfaces.txt"));
  const auto found = table.find(groundName);
  return found == table.end() ? nullptr : &found->second;
}

void applyGroundSurfaces(engine::SceneObject& root) {
  for (engine::Collider* collider : root.componentsInChildren<engine::Collider>(true)) {
    if (collider->isTrigger() || collider->attachedRigidBody()) continue;
    if (const GroundSurface* surface = groundSurface(collider->object().name()))
      give(*collider, *surface);
  }
}

}  // namespace content
