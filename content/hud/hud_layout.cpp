/*
 * Pins an object at its slot's anchor, offset and size.
 */
#include "content/hud/hud_layout.h"

#include "content/ui_kit.h"

namespace content::hud {

engine::UiRect& place(engine::SceneObject& object, const Slot& slot) {
  return pin(object, slot.anchor, slot.offset, slot.size);
}

}  // namespace content::hud
