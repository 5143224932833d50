/*
 * Turns vehicle sheets into VehicleSpec values. readVehicleSheet passes one sheet through a reader
 * per topic, each of which range-checks its values and stores them in the same spec, and finally
 * rejects whatever nobody read. The order matters in one place: the suspension check uses the mass
 * and axle count, so chassis and axles must be read before it. loadVehicleSheets does this for
 * every .txt file in the folder, then orders the results by garage slot.
 */
#include "content/vehicles/vehicle_sheet.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/paint_slots.h"
#include "content/vehicles/body_sheet.h"
#include "core/data_files.h"

namespace content {

namespace {

using engine::Vec3;

constexpr const char* kSheetFolder = "vehicles";
constexpr float kKmhPerMs = 3.6f;

void readGarage(const SheetSection& s, SheetedVehicle& out) {
  out.vehicle.name = s.text("name");
  out.slot = s.integer("slot", 0, 63);
  out.vehicle.price = s.integer("price", 0, 1000000);
  out.vehicle.currency = s.word("currency", {"coins", "diamonds"}) == "diamonds"
                             ? Currency::Diamonds
                             : Currency::Coins;
}

void readChassis(const SheetSection& s, VehicleSpec& v) {
  v.mass = s.number("mass", 100, 50000);
  v.centerOfMass = s.vector("center_of_mass", Vec3(-3), Vec3(3));
  v.chassisSize = s.vector("collider", Vec3(0.2f), Vec3(12));
  v.drag = s.number("drag", 0, 1);
  v.angularDrag = s.number("angular_drag", 0, 5);
}

void readEngine(const SheetSection& s, VehicleSpec& v) {
  v.motorPower = s.number("power", 10, 20000);
  // Sheets give km/h and the spec holds m/s, so 90 becomes 25.
  v.topSpeed = s.number("top_speed", 10, 300) / kKmhPerMs;
  EngineVoice& e = v.engineVoice;
  e.idleRpm = s.number("idle_rpm", 300, 2000);
  // The lower limit of 1500 is enough only up to an idle of 750. An idle of 1000 needs at least
  // 2000 here.
  e.revLimit = s.number("rev_limit", 1500, 12000);
  // Below that the voice would barely change its pitch from idle to full revs.
  if (e.revLimit < 2 * e.idleRpm) s.fail("rev_limit", "must be at least twice idle_rpm");
  e.cylinders = s.integer("cylinders", 1, 16);
  e.harshness = s.number("harshness", 0, 1);
  e.rumble = s.number("rumble", 0, 1);
}

void readSteeringAndBrakes(const Sheet& sheet, VehicleSpec& v) {
  v.brakingTorque = sheet.section("brakes").number("torque", 0, 50000);
  const SheetSection& s = sheet.section("steering");
  v.steeringAngle = s.number("angle", 5, 60);
  v.steeringSpeed = s.number("speed", 70, 200);
  v.steeringAngleMultiplier = s.number("column_ratio", 1, 10);
}

void readAxles(const SheetSection& s, VehicleSpec& v) {
  v.axles = s.integer("count", 2, 3);
  v.wheelBase = s.number("wheel_base", 1, 8);
  // Read only for three axles. In a two-axle sheet the key stays unread and is left to
  // rejectUnread, so a gap without effect does not pass silently.
  if (v.axles == 3) v.thirdAxleGap = s.number("third_axle_gap", 0.5f, 4);
  v.track = s.number("track", 0.8f, 4);
  v.mountHeight = s.number("mount_height", -1, 1);
}

void readWheels(const SheetSection& s, VehicleSpec& v) {
  // The sheet gives metres and the spec a model scale. VehicleSpec::wheelRadius multiplies by the
  // same constant to get the metres back.
  v.wheelsRadius = s.number("radius", 0.2f, 1.2f) / kWheelRadiusPerScale;
  v.wheelsWidth = s.number("width", 0.1f, 1) / kWheelWidthPerScale;
  v.wheelMass = s.number("mass", 1, 500);
  v.forwardGrip = s.number("forward_grip", 0.1f, 3);
  v.sidewaysGrip = s.number("sideways_grip", 0.1f, 3);
}

void readSuspension(const SheetSection& s, VehicleSpec& v) {
  v.suspensionDistance = s.number("travel", 0.05f, 1);
  v.spring = s.number("spring", 1000, 1000000);
  v.damper = s.number("damper", 100, 200000);
  v.suspensionWidth = s.number("width", 0.05f, 0.3f);
  v.absorbersOffset = s.number("absorbers_offset", 0, 0.3f);
  // This is the same load per wheel that restWheelY uses, so the two must change together. For
  // 1500 kg on four wheels, a spring of 35000 sags 0.105 m and fits a travel of 0.3, while 10000
  // would sag 0.368 m and is refused.
  const float perWheel = v.mass * 9.81f / static_cast<float>(2 * v.axles);
  if (perWheel / v.spring >= v.suspensionDistance)
    s.fail("spring", "too soft: the vehicle would rest on its bump stops");
}

CameraMount readMount(const SheetSection& s, const std::string& name) {
  const CameraMount mount{s.vector(name, Vec3(-20), Vec3(20)),
                          s.vector(name + "_look", Vec3(-1), Vec3(1))};
  // Each component may be zero on its own, so the range check alone would let a zero vector
  // through. The direction is stored without being normalised.
  if (glm::length(mount.look) < 0.1f) s.fail(name + "_look", "is not a direction");
  return mount;
}

void readLooks(const Sheet& sheet, VehicleSpec& v) {
  const SheetSection& paint = sheet.section("paint");
  v.bodyColor = paint.color(kBodyPaintSlot);
  v.rimColor = paint.color(kRimPaintSlot);
  const SheetSection& camera = sheet.section("camera");
  v.chaseCamera = readMount(camera, "chase");
  v.hoodCamera = readMount(camera, "hood");
  v.sideCamera = readMount(camera, "side");
  v.rearCamera = readMount(camera, "rear");
  const SheetSection& body = sheet.handOver("body");
  v.shellSize = body.vector("shell", Vec3(0.2f), Vec3(12));
  // The shape is read from the spec's own copy of the section, so this assignment has to come
  // first.
  v.body = body;
  v.bodyShape = readBodyShape(v.body);
}

}  // namespace

SheetedVehicle readVehicleSheet(const Sheet& sheet) {
  SheetedVehicle out;
  VehicleSpec& v = out.vehicle;
  readGarage(sheet.section("garage"), out);
  readChassis(sheet.section("chassis"), v);
  readEngine(sheet.section("engine"), v);
  readSteeringAndBrakes(sheet, v);
  readAxles(sheet.section("axles"), v);
  readWheels(sheet.section("wheels"), v);
  readSuspension(sheet.section("suspension"), v);
  readLooks(sheet, v);
  // Must stay after all the readers, since a key read later would count as unknown.
  sheet.rejectUnread();
  return out;
}

std::vector<VehicleSpec> loadVehicleSheets() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(GameData::dataFolder() / kSheetFolder))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
  // Directory order is unspecified. Sorting by name makes the same file get the blame for a
  // repeated slot on every machine.
  std::sort(names.begin(), names.end());
  std::map<int, VehicleSpec> bySlot;
  std::map<int, std::string> fileOfSlot;
  for (const std::string& name : names) {
    const Sheet sheet = Sheet::load(std::string(kSheetFolder) + "/" + name);
    SheetedVehicle sheeted = readVehicleSheet(sheet);
    if (fileOfSlot.count(sheeted.slot))
      sheet.section("garage").fail("slot", "is taken by " + fileOfSlot[sheeted.slot]);
    fileOfSlot[sheeted.slot] = name;
    bySlot.emplace(sheeted.slot, std::move(sheeted.vehicle));
  }
  std::vector<VehicleSpec> ordered;
  // The map yields slots in rising order, so the first one that differs from the count so far
  // reveals a gap. Slots 0, 1 and 3 fail at 3 with a message that slot 2 has no vehicle, located
  // in the file that claims slot 3.
  for (auto& [slot, vehicle] : bySlot) {
    if (slot != static_cast<int>(ordered.size()))
      throw SheetError({(GameData::dataFolder() / kSheetFolder / fileOfSlot[slot]).string(), 1, 1},
                       "garage slot " + std::to_string(ordered.size()) + " has no vehicle");
    ordered.push_back(std::move(vehicle));
  }
  return ordered;
}

}  // namespace content
