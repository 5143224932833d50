/*
 * Scenario commands that print the driven vehicle's telemetry or check its speed. Both fetch the
 * vehicle anew on each call, so they follow a change of scene.
 */
#include "app/vehicle_commands.h"

#include <cstdio>

#include "app/vehicle_telemetry.h"
#include "core/driven_vehicle.h"

namespace {

engine::SceneObject& drivenVehicle() {
  engine::SceneObject* vehicle = DrivenVehicle::get();
  // scenarioFail must not return, for the pointer is dereferenced straight after.
  if (!vehicle) scenarioFail("no driven vehicle in this scene");
  return *vehicle;
}

std::string dumpVehicle(const ScenarioCall&) {
  std::printf("%s\n", vehicleTelemetry(drivenVehicle()).dump().c_str());
  return {};
}

std::string expectVehicleSpeed(const ScenarioCall& call) {
  needArgs(call, 2);
  const double low = scenarioNumber(call.args[0]);
  const double high = scenarioNumber(call.args[1]);
  // A range such as 50 to 40 could match no speed, so it is reported as misuse rather than as a
  // failed check.
  if (low > high) scenarioMisuse("expect-vehicle-speed needs MIN no greater than MAX");
  const double found = vehicleSpeedKmh(drivenVehicle());
  // Both ends count as inside. A NaN speed fails both comparisons and is reported.
  if (found >= low && found <= high) return {};
  return "expected the vehicle at " + call.args[0] + " to " + call.args[1] + " km/h, found " +
         std::to_string(found);
}

}  // namespace

void addVehicleCommands(ScenarioCommands& commands) {
  commands.addCommand("dump-vehicle", {"", "prints the driven vehicle's telemetry as JSON"},
                      dumpVehicle);
  commands.addCommand("expect-vehicle-speed", {"MIN MAX", "the driven vehicle's speed, km/h"},
                      expectVehicleSpeed);
}
