#pragma once

#include <initializer_list>

namespace desktop {

// Describes the bound vertex array's attributes 0, 1, 2... as floats packed one after another
// in each vertex of the bound buffer, with the given component counts.
void describeFloatAttributes(std::initializer_list<int> componentCounts);

}  // namespace desktop
