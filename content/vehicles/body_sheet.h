#pragma once

#include "content/art/vehicles/body_shape.h"
#include "content/sheet_file.h"

namespace content {

// The shape of a vehicle's body from its sheet's `body` section (whose `shell`, the body's size,
// the sheet's reader has taken already). A section without a `class`, as test vehicles have,
// gives the plain default body. Throws SheetError at the first missing, malformed or unknown
// key.
art::BodyShape readBodyShape(const SheetSection& body);

}  // namespace content
