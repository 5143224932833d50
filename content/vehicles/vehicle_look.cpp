/*
 * Makes meshes and materials from a sheet and hangs them on the rig. vehicleMeshes caches one set
 * per sheet key, with the geometry deferred until it is needed, while body and rim paint are made
 * afresh so two copies of a vehicle can differ in colour. buildBodyShell and dressWheel both draw
 * on that cache and should be given the same rim material. runningGearOf and bodyLayoutOf turn the
 * sheet's measures into what the art code reads.
 */
#include "content/vehicles/vehicle_look.h"

#include <map>
#include <optional>
#include <string>

#include "content/art/vehicles/wheel_shapes.h"
#include "content/paint_slots.h"
#include "content/vehicles/vehicle_finishes.h"
#include "content/vehicles/vehicle_rig.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "gameplay/wheel_blur.h"

namespace content {

namespace {

using art::Finish;

// Must keep the order of art::Finish, since one index picks the name, the mesh and the material.
constexpr const char* kFinishNames[art::kFinishCount] = {
    "Paint", "RimPaint", "Trim", "Metal", "Fabric", "Glass", "HeadLights", "TailLights"};

art::BodyShape bodyShapeOf(const VehicleSpec& s) {
  art::BodyShape shape = s.bodyShape;
  // The sheet's shellSize replaces whatever shell size bodyShape carries.
  shape.shell = s.shellSize;
  return shape;
}

// Sheets are told apart by name; test vehicles that share one differ in their frame.
std::string cacheKey(const VehicleSpec& s) {
  // Sheets equal in these five values share one set of meshes, so a field that changes the shape
  // while these stay equal has to be added here. Colours are left out because they belong to the
  // materials.
  return s.name + "/" + std::to_string(s.axles) + "/" + std::to_string(s.wheelBase) + "/" +
         std::to_string(s.wheelsRadius) + "/" + std::to_string(s.shellSize.z);
}

VehicleMeshes make(const VehicleSpec& s) {
  const art::BodyShape shape = bodyShapeOf(s);
  const art::BodyLayout layout = bodyLayoutOf(s);
  VehicleMeshes out;
  // The whole body is made at once, when the first of its finishes is needed.
  auto body = std::make_shared<std::optional<art::VehicleModel>>();
  // The closures capture copies because they may run long after the caller's sheet is gone.
  for (std::size_t i = 0; i < art::kFinishCount; ++i)
    out.body[i] = engine::Mesh::deferred(s.name + kFinishNames[i],
                                         [body, layout, shape, i](engine::Mesh& mesh) {
                                           // Whichever finish is needed first builds all the parts
                                           // into the shared optional; the others then only move
                                           // out their own part i.
                                           if (!*body) *body = art::buildBody(layout, shape);
                                           (**body).parts[i].moveInto(mesh);
                                         });
  out.exhausts = art::exhaustsOf(layout, shape);
  const art::TyreShape tyre = art::tyreShapeOf(shape);
  const art::RimShape rim = art::rimShapeOf(shape);
  out.tyre = art::lazyMesh(s.name + "Tyre", [tyre] { return art::tyre(tyre); });
  out.spinningTyre =
      art::lazyMesh(s.name + "SpinningTyre", [tyre] { return art::spinningTyre(tyre); });
  out.rim = art::lazyMesh(s.name + "Rim", [rim] { return art::rim(rim); });
  out.spinningRim = art::lazyMesh(s.name + "SpinningRim", [rim] { return art::spinningRim(rim); });
  return out;
}

engine::MeshRenderer& drawn(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material) {
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return renderer;
}

}  // namespace

art::RunningGear runningGearOf(const VehicleSpec& s) {
  art::RunningGear gear;
  for (int axle = 0; axle < s.axles; ++axle) gear.axles.push_back(axleZ(s, axle));
  gear.wheelY = restWheelY(s);
  gear.wheelRadius = s.wheelRadius();
  gear.wheelWidth = s.wheelsWidth * kWheelWidthPerScale;
  gear.track = s.track;
  // The bottom of the solid chassis box.
  gear.floorY = s.mountHeight - 0.05f;
  return gear;
}

art::BodyLayout bodyLayoutOf(const VehicleSpec& sheet) {
  return art::layoutOf(runningGearOf(sheet), bodyShapeOf(sheet));
}

const VehicleMeshes& vehicleMeshes(const VehicleSpec& sheet) {
  static std::map<std::string, VehicleMeshes> made;
  const std::string key = cacheKey(sheet);
  auto found = made.find(key);
  // Map entries stay put when others are added, so the returned reference remains valid for the
  // rest of the run.
  if (found == made.end()) found = made.emplace(key, make(sheet)).first;
  return found->second;
}

std::shared_ptr<engine::Material> rimPaint(const VehicleSpec& sheet) {
  // Each call makes a new material, so call it once per vehicle and pass the result on.
  auto rims = engine::Material::create(kRimPaintSlot, sheet.rimColor);
  rims->roughness = kRimRoughness;
  return rims;
}

engine::SceneObject& buildBodyShell(engine::SceneObject& centerMiddle, const VehicleSpec& sheet,
                                    const engine::Vec3& centre,
                                    const std::shared_ptr<engine::Material>& rims) {
  engine::SceneObject& shell = centerMiddle.createChild("BodyShell");
  // Undoes the centre part's offset so the meshes can be modelled in the body's space: a centre
  // 0.8 high puts the shell at -0.8.
  shell.transform().setLocalPosition(-centre);
  auto paint = engine::Material::create(kBodyPaintSlot, sheet.bodyColor);
  paint->roughness = kPaintRoughness;
  const VehicleMeshes& meshes = vehicleMeshes(sheet);
  for (std::size_t i = 0; i < art::kFinishCount; ++i) {
    const auto finish = static_cast<Finish>(i);
    // Paint and rims swap the shared material for this vehicle's own, so recolouring one vehicle
    // leaves the others alone.
    std::shared_ptr<engine::Material> material = finishMaterial(finish);
    if (finish == Finish::Paint) material = paint;
    if (finish == Finish::Rim) material = rims;
    drawn(shell.createChild(kFinishNames[i]), meshes.body[i], material).castShadows =
        finish != Finish::Glass;
  }
  return shell;
}

void dressWheel(engine::SceneObject& wheel, const VehicleSpec& sheet,
                const std::shared_ptr<engine::Material>& rims, bool left) {
  const VehicleMeshes& meshes = vehicleMeshes(sheet);
  // The rim is modelled facing right, so a half turn about the vertical faces it left.
  const engine::Quat outwards = left ? engine::angleAxis(180, engine::kUp) : engine::kIdentity;
  const auto part = [&](const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                        std::shared_ptr<engine::Material> material,
                        bool visible) -> engine::MeshRenderer& {
    engine::SceneObject& object = wheel.createChild(name);
    object.transform().setLocalRotation(outwards);
    engine::MeshRenderer& renderer = drawn(object, mesh, std::move(material));
    renderer.visible = visible;
    return renderer;
  };
  // WheelBlur gets both pairs, still and spinning; only the still pair is visible at the start.
  // Its collider is set later by buildEffects.
  auto& blur = wheel.addComponent<WheelBlur>();
  blur.spokes = art::rimShapeOf(bodyShapeOf(sheet)).spokes;
  blur.tyre = part("Tyre", meshes.tyre, finishMaterial(Finish::Dark), true);
  blur.rim = part("Rim", meshes.rim, rims, true);
  blur.spinningTyre =
      part("SpinningTyre", meshes.spinningTyre, finishMaterial(Finish::Dark), false);
  blur.spinningRim = part("SpinningRim", meshes.spinningRim, rims, false);
}

}  // namespace content
