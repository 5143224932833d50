#pragma once

#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "menu/menu_manager.h"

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
};

inline constexpr engine::Color kAccent{0.95f, 0.6f, 0.1f, 1};
inline constexpr engine::Color kDark{0.12f, 0.14f, 0.16f, 0.97f};
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr engine::Color kGreen{0.25f, 0.65f, 0.3f, 1};
inline constexpr engine::Color kGrey{0.35f, 0.37f, 0.4f, 1};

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
// first, then runs `actions` in order.
engine::Button& menuButton(Build& build, engine::SceneObject& parent, const std::string& name,
                           const std::string& key, engine::Vec2 position, engine::Vec2 size,
                           std::vector<std::function<void()>> actions,
                           engine::Color color = kAccent);
engine::TextLabel& localizedLabel(engine::SceneObject& parent, const std::string& name,
                                  const std::string& key, engine::Vec2 position, engine::Vec2 size,
                                  float fontSize = 28);
// A full-screen dimmed dialog with a centred box; returns the box.
engine::SceneObject& dialog(engine::SceneObject& parent, const std::string& name,
                            const std::string& titleKey, engine::Vec2 boxSize);

void addMainPanel(Build& build);
void addModePanel(Build& build);
void addLevelSelection(Build& build);
void addShowroom(Build& build);
void addGarage(Build& build);
void addSettings(Build& build);
void addTopBar(Build& build);
void addDialogs(Build& build);
void addOverlays(Build& build);
void addSounds(Build& build);

}  // namespace content::main_menu
