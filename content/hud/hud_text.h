#pragma once

#include "engine/ui.h"

// The level screens' texts follow the chosen language; the English text a builder gives stays
// as the fallback for a key without a translation.
namespace content {

engine::TextLabel& localize(engine::TextLabel& label, const char* key);
// The caption of a button made by the widget kit.
engine::Button& localize(engine::Button& button, const char* key);

}  // namespace content
