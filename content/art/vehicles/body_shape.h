#pragma once

#include <set>
#include <string>

#include "engine/color.h"
#include "engine/math.h"

// How a vehicle's body looks, as its sheet's `body` section gives it: which class of vehicle it
// is and the proportions and fittings that set it apart within the class.
namespace content::art {

enum class BodyClass {
  OpenTop,
  Pickup,
  Buggy,
  Suv,
  HeavyPickup,
  DesertRacer,
  MilitaryTruck,
  Flatbed,
  Tanker,
};

struct BodyShape {
  BodyClass bodyClass = BodyClass::Pickup;
  engine::Vec3 shell{1.4f, 0.7f, 4.0f};  // width, height and length of the visible body
  float hood = 0.32f;                    // share of the length ahead of the windscreen
  float cab = 0.3f;                      // share of the length the cab takes
  float cabHeight = 0.75f;               // roof above the window line, m
  float bevel = 0.04f;                   // edges cut by this share of the body's height
  float arch = 1.18f;                    // wheel arches' radius over the wheel's
  float flare = 0.05f;                   // fenders stand out this far, m
  bool roundLights = true;
  std::set<std::string> extras;  // fittings by name: "roll_bar", "light_bar", ...
  int spokes = 6;
  int treadBlocks = 18;
  float treadAngle = 0;
  float rim = 0.62f;  // rim radius over the tyre's
  engine::Color helmet{0.95f, 0.95f, 0.95f, 1};
  int number = 0;  // racing number on the doors; 0 for none

  bool has(const std::string& extra) const { return extras.count(extra) != 0; }
};

}  // namespace content::art
