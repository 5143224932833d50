/*
 * Carries a tuning value between the preferences, a slider and a vehicle's rig, with the slot
 * number picking the row of kSlots that says where it goes. An index outside the model list
 * becomes null, which applyToRig accepts, so callers can chain the two unchecked.
 */
#include "menu/tuning_slots.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"

namespace TuningSlots {

void applyToRig(engine::SceneObject* vehicle, Slot slot, float value) {
  auto* rig = vehicle ? vehicle->component<SuspensionOffroadCar>() : nullptr;
  if (!rig) return;
  const SlotInfo& info = kSlots[slot];
  // The apply operation takes no argument, so the field has to hold the new value before it runs.
  rig->*info.field = value;
  (rig->*info.apply)();
}

engine::SceneObject* model(const std::vector<engine::Ref<engine::SceneObject>>& models, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= models.size()) return nullptr;
  return models[static_cast<std::size_t>(index)].get();
}

float valueOf(const engine::Ref<engine::Slider>& slider) {
  return slider ? slider->value() : 0.0f;
}

void loadStored(const std::array<engine::Ref<engine::Slider>, 4>& sliders, int vehicleIndex) {
  for (std::size_t i = 0; i < kSlots.size(); ++i)
    if (sliders[i])
      sliders[i]->setValue(
          engine::Preferences::getFloat(PrefKeys::tuningKey(kSlots[i].key, vehicleIndex)));
}

}  // namespace TuningSlots
