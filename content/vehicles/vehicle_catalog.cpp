/*
 * The first call loads the sheets into a function-local static; later calls return that same list.
 */
#include "content/vehicles/vehicle_catalog.h"

#include "content/vehicles/vehicle_sheet.h"

namespace content {

const std::vector<VehicleSpec>& vehicleSpecs() {
  static const std::vector<VehicleSpec> sheets = loadVehicleSheets();
  return sheets;
}

}  // namespace content
