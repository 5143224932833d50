#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ui_kit.h"
#include "engine/color.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "menu/menu_manager.h"

class UiCues;

// The pieces the "MainMenu" scene is built from; each adds its objects and fills the fields of
// the menu controller it names.
namespace content::main_menu {

struct Build {
  engine::Scene& scene;
  Menu_Manager& menu;
  engine::SceneObject& canvas;
  engine::SceneObject* mainPanel = nullptr;
  engine::SceneObject* showroom = nullptr;
  engine::SceneObject* garageCamera = nullptr;
  engine::SceneObject* mainCamera = nullptr;
  UiCues* cues = nullptr;
  // Every back, no and close button made so far, for the back key.
  std::vector<engine::SceneObject*> backButtons = {};
};

using theme::Tone;

// A call of a component's handler that does nothing once the component is gone.
template <class T, class... Args>
std::function<void()> call(T& component, void (T::*handler)(Args...), Args... args) {
  engine::Ref<T> target(component);
  return [target, handler, args...] {
    if (T* t = target.get()) (t->*handler)(args...);
  };
}
std::function<void()> show(engine::SceneObject& object, bool visible);
// Adds an action to the button `name` under `parent`, built by another piece.
void bindButton(engine::SceneObject& parent, const std::string& name, std::function<void()> action);

// A button whose label shows the localized text of `key`; every press plays the click sound
// (the back cue for a back, no or close button) first, then runs `actions` in order.
engine::Button& menuButton(Build& build, engine::SceneObject& parent, const std::string& name,
                           const std::string& key, engine::Vec2 position, engine::Vec2 size,
                           std::vector<std::function<void()>> actions, Tone tone = Tone::Primary);
// A menu button showing an icon beside its label (or the icon alone without a key).
engine::Button& menuIconButton(Build& build, engine::SceneObject& parent, const std::string& name,
                               Icon icon, const std::string& key, engine::Vec2 position,
                               engine::Vec2 size, std::vector<std::function<void()>> actions,
                               Tone tone = Tone::Primary);
engine::TextLabel& localizedLabel(engine::SceneObject& parent, const std::string& name,
                                  const std::string& key, engine::Vec2 position, engine::Vec2 size,
                                  float fontSize = theme::kButtonSize);
// A dialog over a dimming layer: a centred panel with its title; returns the panel.
engine::SceneObject& dialog(engine::SceneObject& parent, const std::string& name,
                            const std::string& titleKey, engine::Vec2 boxSize);
// The mark of the chosen one of a set of buttons: a ring around the button.
engine::SceneObject& choiceMark(engine::SceneObject& button, const std::string& name,
                                engine::Vec2 size);
// The dialog's close button: a cross in its top-right corner.
engine::Button& closeCross(Build& build, engine::SceneObject& box, engine::Vec2 boxSize,
                           std::vector<std::function<void()>> actions);

void addMainPanel(Build& build);
void addModePanel(Build& build);
void addLevelSelection(Build& build);
void addShowroom(Build& build);
// After the paint panels have taken each vehicle's own finish as their unpainted swatch.
void applyRememberedPaint(Build& build);
void addGarage(Build& build);
void addSettings(Build& build);
void addTopBar(Build& build);
void addDialogs(Build& build);
void addOverlays(Build& build);
void addSounds(Build& build);

}  // namespace content::main_menu
