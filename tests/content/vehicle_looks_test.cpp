/*
 * Checks the geometry of the garage vehicles as numbers, without drawing a picture. The first
 * three tests walk the vehicle sheets and derive a body layout from each. One of them also builds
 * the model and measures its vertices against that layout, while the other two compare layout
 * figures with each other and with the hood camera. The last test places a copy of the first
 * garage model in a running world and follows its meshes from not yet made to made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/art/vehicles/exhausts.h"
#include "content/art/vehicles/vehicle_model.h"
#include "content/garage_models.h"
#include "content/levels/level_catalog.h"
#include "content/paint_slots.h"
#include "content/vehicles/vehicle_catalog.h"
#include "content/vehicles/vehicle_look.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {

using content::art::BodyClass;
using content::art::Finish;
using engine::Vec3;

// Works on a copy of the sheet's body shape, whose shell is replaced by the sheet's shell size
// before the builder sees it.
content::art::VehicleModel bodyOf(const content::VehicleSpec& sheet) {
  content::art::BodyShape shape = sheet.bodyShape;
  shape.shell = sheet.shellSize;
  return content::art::buildBody(content::bodyLayoutOf(sheet), shape);
}

// Every garage vehicle's panels clear its tyres at rest, and its smoke leaves from a pipe.
TEST(VehicleLooks, BodiesClearTheirWheelsAndSmokeLeavesTheirPipes) {
  for (const content::VehicleSpec& sheet : content::vehicleSpecs()) {
    const content::art::BodyLayout layout = content::bodyLayoutOf(sheet);
    const content::art::VehicleModel model = bodyOf(sheet);
    int inTyres = 0;
    for (Finish solid : {Finish::Paint, Finish::Dark, Finish::Metal, Finish::Fabric})
      for (const Vec3& p : model[solid].positions)
        for (const content::art::Arch& axle : layout.arches)
          for (float side : {-1.0f, 1.0f}) {
            // The tyre's middle plane stands half the track out on each side. With a track of 1.6
            // and a wheel width of 0.3, the right tyre spans x from 0.65 to 0.95.
            const bool across = std::abs(p.x - side * layout.track / 2) < layout.wheelWidth / 2;
            const float fromHub = std::hypot(p.y - (axle.y - 0.02f), p.z - axle.z);
            if (across && fromHub < layout.wheelRadius) ++inTyres;
          }
    EXPECT_EQ(inTyres, 0) << sheet.name << ": body corners inside the tyres";
    for (const content::art::Exhaust& exhaust : content::art::exhaustsOf(layout, sheet.bodyShape)) {
      // The huge start value makes a model without metal vertices fail the limit below.
      float nearest = 1e9f;
      for (const Vec3& p : model[Finish::Metal].positions)
        nearest = std::min(nearest, glm::distance(p, exhaust.tip));
      EXPECT_LT(nearest, 0.06f) << sheet.name << ": smoke leaves where no pipe ends";
    }
    EXPECT_LT(model.triangleCount(), 8000u) << sheet.name;
  }
}

// The cab is where the driver is: the wheel behind the windscreen and the helmet under the roof.
TEST(VehicleLooks, DriversSitBehindTheWindscreenUnderTheRoof) {
  for (const content::VehicleSpec& sheet : content::vehicleSpecs()) {
    const content::art::BodyLayout l = content::bodyLayoutOf(sheet);
    EXPECT_LT(l.steeringWheel.z, l.windscreen) << sheet.name;
    EXPECT_GT(l.hips.z, l.cabRear) << sheet.name;
    EXPECT_LT(std::abs(l.steeringWheel.x), l.halfWidth - 0.2f) << sheet.name;
    const BodyClass c = sheet.bodyShape.bodyClass;
    // Only the helmet check is skipped for these classes; the wheel and hip checks above hold for
    // them too.
    if (c == BodyClass::OpenTop || c == BodyClass::Buggy) continue;
    const float helmetTop = l.hips.y + 0.9f;
    EXPECT_LT(helmetTop, l.roof) << sheet.name;
  }
}

// The hood view looks over the vehicle's own front: its top edge (the bonnet's, or the roof's
// on a cab over the front axle) lies in the lower half of the picture, not under it.
TEST(VehicleLooks, HoodViewsSeeTheRoadOverTheirOwnFront) {
  const float halfView = engine::Camera{}.fieldOfView / 2;
  for (const content::VehicleSpec& sheet : content::vehicleSpecs()) {
    const content::art::BodyLayout l = content::bodyLayoutOf(sheet);
    const content::CameraMount& hood = sheet.hoodCamera;
    ASSERT_GT(hood.at.y, l.belt) << sheet.name;
    // A camera above the roof looks over the roof's height, a lower one over the belt's. The
    // assertion above keeps the edge below the camera in both cases.
    const Vec3 edge{0, hood.at.y > l.roof ? l.roof : l.belt, l.front};
    const float lookPitch = glm::degrees(std::atan2(hood.look.y, hood.look.z));
    // An edge 0.4 below the camera and 1.0 ahead of it lies at about -22 degrees, so a level view
    // needs more than 22 degrees in its lower half to show it.
    const float edgePitch = glm::degrees(std::atan2(edge.y - hood.at.y, edge.z - hood.at.z));
    EXPECT_LT(edgePitch, lookPitch) << sheet.name;
    EXPECT_LT(lookPitch - edgePitch, halfView) << sheet.name;
  }
}

// Headless runs make no model; the two paint slots reach every part painted in them.
TEST(VehicleLooks, ModelsWaitToBeDrawnAndWearTheirPaintSlots) {
  TestWorld world;
  world.startWithObject();
  const auto models = content::garageModels();
  engine::SceneObject& car = engine::placeCopy(models[0], {0, 1, 0}, engine::kIdentity);
  world.runFrames(5);
  int bodyParts = 0, rims = 0;
  const auto body = content::paintMaterial(car, content::kBodyPaintSlot);
  const auto rimPaint = content::paintMaterial(car, content::kRimPaintSlot);
  ASSERT_TRUE(body && rimPaint);
  const auto renderers = car.componentsInChildren<engine::MeshRenderer>(true);
  // This pass must end before the next one starts, because that one makes the meshes and renderers
  // can share one.
  for (auto* renderer : renderers) {
    const std::string& name = renderer->object().name();
    if (name == "Paint" || name == "Tyre" || name == "Figure") {
      EXPECT_FALSE(renderer->mesh->made()) << name << " was made with nothing drawn";
    }
  }
  for (auto* renderer : renderers) {
    const std::string& name = renderer->object().name();
    const std::shared_ptr<engine::Mesh>& mesh = renderer->mesh;
    if (!mesh->made()) {
      EXPECT_TRUE(mesh->positions.empty()) << name;
      mesh->make();
      EXPECT_EQ(mesh->colors.size(), mesh->positions.size()) << name;
    }
    if (name == "Paint") {
      ++bodyParts;
      // Compares the material itself, not its colour, so a part with a lookalike of its own would
      // fail.
      EXPECT_EQ(renderer->material, body);
      EXPECT_FALSE(mesh->positions.empty());
    }
    if (name == "Rim" || name == "SpinningRim" || name == "RimPaint") {
      ++rims;
      EXPECT_EQ(renderer->material, rimPaint) << name;
    }
  }
  EXPECT_EQ(bodyParts, 1);
  EXPECT_EQ(rims, 2 * 4 + 1) << "four wheels' rims, sharp and spinning, and the spare";
}

}  // namespace
