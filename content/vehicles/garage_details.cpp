#include "content/vehicles/garage_details.h"

#include <cmath>

namespace content {

std::string garageDetails(const VehicleSpec& vehicle) {
  const long diameterCm = std::lround(2 * vehicle.wheelRadius() * 100);
  const long topSpeed = std::lround(vehicle.topSpeedKmh());
  return "Wheels " + std::to_string(diameterCm) + " cm, " + std::to_string(topSpeed) + " km/h";
}

}  // namespace content
