/*
 * Gives labels a translation key and applies it at once; the button version finds the "Text" child
 * and leaves a button without one unchanged.
 */
#include "content/hud/hud_text.h"

namespace content {

engine::TextLabel& localize(engine::TextLabel& label, const char* key) {
  label.localizationKey = key;
  label.applyLocalization();
  return label;
}

engine::Button& localize(engine::Button& button, const char* key) {
  if (engine::SceneObject* caption = button.object().findChild("Text"))
    if (auto* text = caption->component<engine::TextLabel>()) localize(*text, key);
  return button;
}

}  // namespace content
