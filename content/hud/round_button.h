#pragma once

#include <string>

#include "content/hud/hud_layout.h"
#include "content/ui_kit.h"

namespace content::hud {

// One of the round icon buttons of the HUD's top-right column, in its slot.
engine::Button& roundButton(engine::SceneObject& parent, const std::string& name, Icon icon,
                            const Slot& slot, theme::Tone tone, float iconShare);

}  // namespace content::hud
