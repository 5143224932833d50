#pragma once

#include <functional>
#include <optional>

// The vehicle the player means, by its garage index: while the garage is open the one it shows,
// elsewhere the stored choice ("WeaponNo").
namespace SelectedVehicle {

int current();
// The garage tells how to read the vehicle on show; the reader answers nothing once the garage
// is gone.
void showWith(std::function<std::optional<int>()> onShow);

}  // namespace SelectedVehicle
