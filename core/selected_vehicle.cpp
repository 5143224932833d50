/*
 * Asks a replaceable reader first and falls back to the stored preference.
 */
#include "core/selected_vehicle.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"

namespace {
std::function<std::optional<int>()>& garage() {
  static std::function<std::optional<int>()> onShow;
  return onShow;
}
}  // namespace

int SelectedVehicle::current() {
  // The optional is tested, not its value, so a shown index of 0 still counts.
  if (garage())
    if (const auto shown = garage()()) return *shown;
  return engine::Preferences::getInt(PrefKeys::kWeaponNo);
}

void SelectedVehicle::showWith(std::function<std::optional<int>()> onShow) {
  garage() = std::move(onShow);
}
