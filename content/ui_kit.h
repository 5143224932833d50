#pragma once

#include <string>

#include "content/menu_sprites.h"
#include "content/ui_theme.h"
#include "engine/color.h"
#include "engine/scene.h"
#include "engine/ui.h"

// Small builders for authored widgets in the interface's theme (content/ui_theme.h); positions
// and sizes are reference pixels (1280 by 720) measured from the parent's centre unless a
// widget stretches over its parent.
namespace content {

engine::SceneObject& canvas(engine::Scene& scene, const std::string& name, int sortOrder = 0);
engine::UiRect& rect(engine::SceneObject& object, engine::Vec2 position, engine::Vec2 size);
engine::UiRect& stretch(engine::SceneObject& object);
// Pins a widget to a point of its parent given as fractions (0, 0 the bottom-left corner,
// 1, 1 the top-right), `offset` away from it: widgets pinned to the screen's edges stay there
// on wider and taller screens.
engine::UiRect& pin(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec2 offset,
                    engine::Vec2 size);

// A rounded panel with a soft shadow.
engine::SceneObject& panel(engine::SceneObject& parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, bool active = true);
// A plain rectangle in one colour (bars, marks, wells), rounded by `radius`. It never takes a
// pointer: presses reach what lies under it.
engine::SceneObject& box(engine::SceneObject& parent, const std::string& name,
                         engine::Vec2 position, engine::Vec2 size, engine::Color color,
                         float radius = 0, bool active = true);
// A full-screen backdrop in one colour.
engine::SceneObject& fullPanel(engine::SceneObject& parent, const std::string& name,
                               engine::Color color, bool active = true);
// The full-screen dimming layer under a dialog; it takes every press that misses the dialog.
engine::SceneObject& shade(engine::SceneObject& parent, const std::string& name,
                           bool active = true);
// Fades the object in whenever it is shown, letting it rise into place unless `rises` is off
// (dimming layers only fade).
void showTransition(engine::SceneObject& object, bool rises = true);

engine::TextLabel& label(engine::SceneObject& parent, const std::string& name,
                         const std::string& text, engine::Vec2 position, engine::Vec2 size,
                         float fontSize = theme::kBodySize, engine::Color color = theme::kText);
engine::Button& button(engine::SceneObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 position, engine::Vec2 size,
                       theme::Tone tone = theme::Tone::Primary);
// A button that shows an icon, drawn at `iconShare` of its smaller side.
engine::Button& iconButton(engine::SceneObject& parent, const std::string& name, Icon icon,
                           engine::Vec2 position, engine::Vec2 size,
                           theme::Tone tone = theme::Tone::Neutral, float iconShare = 0.6f);
// Puts an icon at the start of a button, its caption ("Text") keeping to the space left; a
// button without a caption shows the icon in its middle.
engine::Button& leadWithIcon(engine::Button& button, Icon icon);
// An icon that never takes a pointer.
engine::Image& icon(engine::SceneObject& parent, const std::string& name, Icon icon,
                    engine::Vec2 position, engine::Vec2 size,
                    engine::Color color = engine::Color::white());
engine::Image& image(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color);

}  // namespace content
