/*
 * Builds interface objects by creating a child, giving it a UiRect and adding the components that
 * draw it or take input. The rectangle helpers underlie every widget, and the richer builders call
 * the simpler ones: an icon button is a captionless button with an icon inside. Styles and text
 * sizes come from the theme.
 */
#include "content/ui_kit.h"

#include <algorithm>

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

// Reuses a UiRect that is already there, so a widget can be placed again later without gaining a
// second one. The anchors are left as they were.
engine::UiRect& rect(SceneObject& object, Vec2 position, Vec2 size) {
  auto* r = object.component<engine::UiRect>();
  if (!r) r = &object.addComponent<engine::UiRect>();
  r->anchoredPosition = position;
  r->size = size;
  return *r;
}

// With the anchors on opposite corners the size adds to the parent's own, so zero makes the widget
// cover its parent exactly and follow its resizing.
engine::UiRect& stretch(SceneObject& object) {
  engine::UiRect& r = rect(object, {0, 0}, {0, 0});
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  return r;
}

engine::UiRect& pin(SceneObject& object, Vec2 anchor, Vec2 offset, Vec2 size) {
  engine::UiRect& r = rect(object, offset, size);
  // Both anchors on one point make `size` the widget's actual size, whatever the parent measures.
  r.anchorMin = r.anchorMax = anchor;
  return r;
}

namespace {
engine::Image& styledImage(SceneObject& object, Color color, const engine::ImageStyle& style) {
  auto& image = object.addComponent<engine::Image>();
  image.color = color;
  image.style = style;
  return image;
}
}  // namespace

SceneObject& panel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   bool active) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  styledImage(object, theme::kPanel, theme::panelStyle());
  object.setActive(active);
  return object;
}

SceneObject& box(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                 Color color, float radius, bool active) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  // Images are left open to pointers unless told otherwise, hence the explicit switch here and in
  // icon().
  styledImage(object, color, theme::chipStyle(radius)).raycastTarget = false;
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

SceneObject& shade(SceneObject& parent, const std::string& name, bool active) {
  SceneObject& object = fullPanel(parent, name, theme::kShade, active);
  // The shade is an ordinary full panel; this component is what sets it apart from a mere
  // backdrop.
  object.addComponent<engine::ModalShade>();
  return object;
}

void showTransition(SceneObject& object, bool rises) {
  auto& transition = object.addComponent<engine::ShowTransition>();
  transition.duration = theme::kShowSeconds;
  // A slide of 0 leaves only the fade.
  transition.slide = rises ? theme::kShowSlide : 0;
}

engine::TextLabel& label(SceneObject& parent, const std::string& name, const std::string& text,
                         Vec2 position, Vec2 size, float fontSize, Color color) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  auto& l = object.addComponent<engine::TextLabel>();
  l.text = text;
  l.fontSize = fontSize;
  l.color = color;
  // Has to follow the font size, which decides whether the label gets a halo.
  theme::applyTitleHalo(l);
  return l;
}

engine::Button& button(SceneObject& parent, const std::string& name, const std::string& text,
                       Vec2 position, Vec2 size, theme::Tone tone) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  styledImage(object, theme::toneColor(tone), theme::buttonStyle());
  auto& b = object.addComponent<engine::Button>();
  // The caption is a child named "Text", the name leadWithIcon searches for. It is one spacing
  // narrower than the button on either side: a 240 wide button has a 224 wide caption.
  if (!text.empty())
    label(object, "Text", text, {0, 0}, {size.x - 2 * theme::kSpacing, size.y},
          theme::buttonTextSize(size.y));
  return b;
}

engine::Button& iconButton(SceneObject& parent, const std::string& name, Icon shown, Vec2 position,
                           Vec2 size, theme::Tone tone, float iconShare) {
  engine::Button& b = button(parent, name, "", position, size, tone);
  // Measured on the smaller side so the icon stays square and inside the button: 100 by 64 at a
  // share of 0.6 gives 38.4.
  const float side = std::min(size.x, size.y) * iconShare;
  icon(b.object(), "Icon", shown, {0, 0}, {side, side});
  return b;
}

// Expects a button that already has its UiRect and final size, as button() returns it. Call it
// once per button: another call would add a second icon and narrow the caption again.
engine::Button& leadWithIcon(engine::Button& b, Icon shown) {
  const Vec2 size = b.object().component<engine::UiRect>()->size;
  // The icon takes 55% of the height up to 44, a cap reached at a height of 80.
  const float side = std::min(size.y * 0.55f, 44.0f);
  SceneObject* caption = b.object().findChild("Text");
  if (!caption) {
    icon(b.object(), "Icon", shown, {0, 0}, {side, side});
    return b;
  }
  // On a 240 by 64 button the side is 35.2 and the icon's centre lies at -120 + 16 + 17.6 = -86.4,
  // leaving two spacings before its left edge.
  icon(b.object(), "Icon", shown, {-size.x / 2 + 2 * theme::kSpacing + side / 2, 0}, {side, side});
  auto& r = *caption->component<engine::UiRect>();
  // The caption moves right by half of what it loses in width, so its right edge stays put. In the
  // same example it shrinks from 224 to 180.8 and shifts by 21.6: it now runs from -68.8, where
  // the icon ends, to 112 as before.
  r.anchoredPosition.x += (side + theme::kSpacing) / 2;
  r.size.x -= side + theme::kSpacing;
  return b;
}

engine::Image& icon(SceneObject& parent, const std::string& name, Icon shown, Vec2 position,
                    Vec2 size, Color color) {
  engine::Image& i = image(parent, name, position, size, color);
  i.sprite = iconSprite(shown);
  i.raycastTarget = false;
  return i;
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
