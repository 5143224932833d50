#pragma once

#include <string>
#include <vector>

#include "content/sheet_file.h"
#include "content/vehicles/vehicle_spec.h"

namespace content {

// A vehicle as its sheet describes it, with its place in the garage. Throws SheetError naming
// the file, line and column of the first value that is missing, malformed, out of range or
// unknown.
struct SheetedVehicle {
  int slot = 0;
  VehicleSpec vehicle;
};
SheetedVehicle readVehicleSheet(const Sheet& sheet);

// Every sheet in content/data/vehicles/, in garage order; the slots must run from 0 without a
// gap or a repeat.
std::vector<VehicleSpec> loadVehicleSheets();

}  // namespace content
