#pragma once

#include <string>

#include "engine/color.h"
#include "engine/scene.h"
#include "engine/ui.h"

// Small builders for authored widgets; positions and sizes are reference pixels (1280 by 720)
// measured from the parent's centre unless a widget stretches over its parent.
namespace content {

engine::SceneObject& canvas(engine::Scene& scene, const std::string& name, int sortOrder = 0);
engine::UiRect& rect(engine::SceneObject& object, engine::Vec2 position, engine::Vec2 size);
engine::UiRect& stretch(engine::SceneObject& object);
engine::SceneObject& panel(engine::SceneObject& parent, const std::string& name,
                           engine::Vec2 position, engine::Vec2 size, engine::Color color,
                           bool active = true);
engine::SceneObject& fullPanel(engine::SceneObject& parent, const std::string& name,
                               engine::Color color, bool active = true);
engine::TextLabel& label(engine::SceneObject& parent, const std::string& name,
                         const std::string& text, engine::Vec2 position, engine::Vec2 size,
                         float fontSize = 28, engine::Color color = engine::Color::white());
engine::Button& button(engine::SceneObject& parent, const std::string& name,
                       const std::string& text, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color = {0.95f, 0.6f, 0.1f, 1});
engine::Image& image(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                     engine::Vec2 size, engine::Color color);

}  // namespace content
