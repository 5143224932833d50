/*
 * Rounds the wheel diameter to whole centimetres and the top speed to whole km/h, then hands both
 * to the label's localized text in that order.
 */
#include "content/vehicles/garage_details.h"

#include <cmath>
#include <string>

namespace content {

void showGarageDetails(engine::TextLabel& label, const VehicleSpec& vehicle) {
  const long diameterCm = std::lround(2 * vehicle.wheelRadius() * 100);
  const long topSpeed = std::lround(vehicle.topSpeedKmh());
  label.localizationKey = "garage.details";
  label.localizationArguments = {std::to_string(diameterCm), std::to_string(topSpeed)};
  label.applyLocalization();
}

}  // namespace content
