/*
 * Paints the current vehicle's material from a swatch press and stores both the paint and the
 * swatch number. ColorSwitch finds material and colour, and changes nothing unless both exist;
 * markSwatch then moves the marker. On start only the marker is restored here, not the colour.
 */
#include "menu/color_modification.h"

#include "core/pref_keys.h"
#include "core/selected_vehicle.h"
#include "core/vehicle_paint.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "menu/menu_widgets.h"

namespace {
// The result points into `list`, so it holds only while the vector is unchanged.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}
}  // namespace

void ColorModification::onStart() {
  const int stored = engine::Preferences::getInt(PrefKeys::paintSelectionKey(name()));
  MenuWidgets::show(
      MenuWidgets::child(MenuWidgets::at(ColorHower, stored), MenuWidgets::kSwatchMarker), true);
}

void ColorModification::ColorSwitch(int i) {
  const int vehicle = SelectedVehicle::current();
  const auto* material = entry(VehiclesColorChange, vehicle);
  // Swatch 3 takes entry 2. Swatch 0 gives index -1, hence null, and is resolved below.
  const engine::Color* color = entry(CarStandardColor, i - 1);
  if (i == 0) {
    // The unpainted finish is each vehicle's own when the panel knows one per vehicle; a single
    // entry serves them all.
    color = entry(CarOriginalColors, vehicle);
    if (!color) color = entry(CarOriginalColors, 0);
  }
  if (!material || !*material || !color) {
    engine::Log::warning(name() + ": no paint " + std::to_string(i) + " for vehicle " +
                         std::to_string(vehicle));
    return;
  }
  (*material)->color = *color;
  VehiclePaint::remember(vehicle, (*material)->name, *color);
  // The marker follows the widget the UI reports as selected, not `i`.
  markSwatch(engine::Ui::selected());
  engine::Preferences::setInt(PrefKeys::paintSelectionKey(name()), i);
}

void ColorModification::markSwatch(engine::SceneObject* swatch) {
  for (const auto& each : ColorHower)
    MenuWidgets::show(MenuWidgets::child(each, MenuWidgets::kSwatchMarker), false);
  MenuWidgets::show(MenuWidgets::child(swatch, MenuWidgets::kSwatchMarker), true);
}
