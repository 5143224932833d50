/*
 * Turns the vehicle's speed into a needle angle and a rounded number each frame; without a vehicle
 * or drive controller both stand at 0 km/h.
 */
#include "content/hud/speed_gauge.h"

#include <cmath>
#include <string>

#include "gameplay/vehicle/offroad_car_controller.h"

float SpeedGauge::needleAngle(float kmh) const {
  // Reverse counts like forward: at -60 km/h of 120, t is 0.5 and the angle is 120 - 240 * 0.5 =
  // 0.
  const float t = engine::clamp01(std::abs(kmh) / fullScale);
  return startAngle + (endAngle - startAngle) * t;
}

void SpeedGauge::onFrame() {
  engine::SceneObject* car = vehicle ? vehicle() : nullptr;
  auto* drive = car ? car->component<OffroadCarController>() : nullptr;
  const float kmh = drive ? drive->Speed : 0;
  if (needle) needle->transform().setLocalEulerAngles({0, 0, needleAngle(kmh)});
  if (reading) reading->text = std::to_string(static_cast<int>(std::abs(kmh) + 0.5f));
}
