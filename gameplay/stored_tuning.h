#pragma once

#include <optional>

class SuspensionOffroadCar;

// The four tuning values of one vehicle as the garage stored them.
struct StoredTuning {
  float centerHeight = 0;
  float wheelsWidth = 0;
  float wheelsRadius = 0;
  float suspensionWidth = 0;

  // Nothing when any of the four reads exactly 0.0: the vehicle was never fully tuned.
  static std::optional<StoredTuning> read(int vehicleIndex);
  // Sets the rig's four fields, then re-applies centre height, tyres and suspension width.
  void applyTo(SuspensionOffroadCar& rig) const;
};
