/*
 * Turns a layout and a shape into the finished body: the class's builder fills one mesh per
 * finish, the exhausts are added, and occlusion is baked over the whole. The bake has to come
 * last, since it works on the meshes as they stand.
 */
#include "content/art/vehicles/vehicle_model.h"

#include "content/art/ambient_occlusion.h"
#include "content/art/vehicles/body_classes.h"
#include "content/art/vehicles/body_fittings.h"
#include "content/art/vehicles/exhausts.h"

namespace content::art {

namespace {

void buildClass(BodyBuilder& b) {
  // There is no default, so compilers that check switches over enums can point out a class without
  // a builder.
  switch (b.shape.bodyClass) {
    case BodyClass::OpenTop:
      return buildOpenTop(b);
    case BodyClass::Pickup:
      return buildPickup(b);
    case BodyClass::Buggy:
      return buildBuggy(b);
    case BodyClass::Suv:
      return buildSuv(b);
    case BodyClass::HeavyPickup:
      return buildHeavyPickup(b);
    case BodyClass::DesertRacer:
      return buildDesertRacer(b);
    case BodyClass::MilitaryTruck:
      return buildMilitaryTruck(b);
    case BodyClass::Flatbed:
      return buildFlatbed(b);
    case BodyClass::Tanker:
      return buildTanker(b);
  }
}

// Lamps glow whatever shades them, so they only cast occlusion.
bool glows(std::size_t finish) {
  return finish == static_cast<std::size_t>(Finish::HeadLight) ||
         finish == static_cast<std::size_t>(Finish::TailLight);
}

}  // namespace

std::size_t VehicleModel::triangleCount() const {
  std::size_t count = 0;
  for (const MeshData& m : parts) count += m.triangleCount();
  return count;
}

VehicleModel buildBody(const BodyLayout& layout, const BodyShape& shape) {
  BodyBuilder builder{layout, shape, {}};
  buildClass(builder);
  addExhausts(builder, exhaustsOf(layout, shape));
  std::vector<MeshData*> shaded;
  std::vector<const MeshData*> lamps;
  // The index is the Finish value, so kFinishCount must match the number of finishes.
  for (std::size_t i = 0; i < kFinishCount; ++i) {
    if (glows(i))
      lamps.push_back(&builder.model.parts[i]);
    else
      shaded.push_back(&builder.model.parts[i]);
  }
  OcclusionSettings settings;
  settings.groundY = layout.ground;
  bakeAmbientOcclusion(shaded, lamps, settings);
  // A member of a local is not moved on return by itself; without std::move all the meshes would
  // be copied.
  return std::move(builder.model);
}

}  // namespace content::art
