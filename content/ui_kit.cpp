#include "content/ui_kit.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

SceneObject& canvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  SceneObject& root = scene.createObject(name);
  root.addComponent<engine::Canvas>().sortOrder = sortOrder;
  stretch(root);
  return root;
}

engine::UiRect& rect(SceneObject& object, Vec2 position, Vec2 size) {
  auto* r = object.component<engine::UiRect>();
  if (!r) r = &object.addComponent<engine::UiRect>();
  r->anchoredPosition = position;
  r->size = size;
  return *r;
}

engine::UiRect& stretch(SceneObject& object) {
  engine::UiRect& r = rect(object, {0, 0}, {0, 0});
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  return r;
}

SceneObject& panel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   Color color, bool active) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  object.addComponent<engine::Image>().color = color;
  object.setActive(active);
  return object;
}

SceneObject& fullPanel(SceneObject& parent, const std::string& name, Color color, bool active) {
  SceneObject& object = parent.createChild(name);
  stretch(object);
  object.addComponent<engine::Image>().color = color;
  object.setActive(active);
  return object;
}

engine::TextLabel& label(SceneObject& parent, const std::string& name, const std::string& text,
                         Vec2 position, Vec2 size, float fontSize, Color color) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  auto& l = object.addComponent<engine::TextLabel>();
  l.text = text;
  l.fontSize = fontSize;
  l.color = color;
  return l;
}

engine::Button& button(SceneObject& parent, const std::string& name, const std::string& text,
                       Vec2 position, Vec2 size, Color color) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  object.addComponent<engine::Image>().color = color;
  auto& b = object.addComponent<engine::Button>();
  if (!text.empty()) label(object, "Text", text, {0, 0}, size, size.y * 0.45f, Color::white());
  return b;
}

engine::Image& image(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                     Color color) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  auto& i = object.addComponent<engine::Image>();
  i.color = color;
  return i;
}

}  // namespace content
